// The top bar: star markers and the full bar from the thresholds, stars lit with their sounds,
// boss levels, short or zero threshold lists, the fit to the screen and the scorpion counter.

#include "board/LevelFlowHooks.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "tests/fixtures/FlightFixture.h"

namespace bubble::test {
namespace {

// Reads the top bar through the markers, fill and texts that `score` exposes, so the tests check
// what is on display as well as the total and grade it keeps.
class GameScoreManagerTest : public FlightFixture {
 protected:
  // Screen keeps its size in static state, and one test below changes it. Without this reset a
  // later test in the same process would lay out its bar for the wrong screen.
  ~GameScoreManagerTest() override {
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }
  float MarkerX(int i) const { return score->stars[static_cast<std::size_t>(i)]->anchoredPosition().x; }
  // A star is lit when the first child of its marker is active; the marker itself can be active
  // while its star is dark.
  bool Lit(int i) const { return score->stars[static_cast<std::size_t>(i)]->gameObject()->GetChild(0)->activeSelf(); }
  float Fill() const { return score->scoreBar->fillAmount(); }
};

// With thresholds 100, 200 and 500 the full bar is 500 / 0.9, cut to 555. A marker sits at
// threshold / 555 of 400 units: 100 gives 72.07, 200 gives 144.14 and 500 gives 360.36, a touch
// past nine tenths because of the cut.
TEST_F(GameScoreManagerTest, ThresholdsPlaceTheMarkersWithTheThirdAtNineTenths) {
  EXPECT_EQ(score->totalScore(), 555);
  EXPECT_NEAR(MarkerX(0), 72.07f, 0.01f);
  EXPECT_NEAR(MarkerX(1), 144.14f, 0.01f);
  EXPECT_NEAR(MarkerX(2), 360.36f, 0.01f);
  EXPECT_EQ(score->scoreText->text(), "0");
  EXPECT_FLOAT_EQ(Fill(), 0.f);
}

TEST_F(GameScoreManagerTest, OneAddCanLightEveryStarInOrderWithItsSound) {
  score->ShowCurrentScore(600);
  EXPECT_EQ(score->currentStarGrade(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Lit(i));
  const auto played = audio->PlayedClips();
  // Only the last three clips are compared, so sounds played earlier do not matter but the order
  // of the stars does.
  const std::vector<std::string> stars(played.end() - 3, played.end());
  EXPECT_EQ(stars, (std::vector<std::string>{"Audios/star_mid1", "Audios/star_mid2", "Audios/star_mid3"}));
  EXPECT_FLOAT_EQ(Fill(), 1.f) << "past the full bar the fill stays full";
  EXPECT_EQ(score->scoreText->text(), "600");
}

TEST_F(GameScoreManagerTest, AScoreEqualToAThresholdLightsItsStar) {
  score->ShowCurrentScore(100);
  EXPECT_TRUE(Lit(0));
  EXPECT_FALSE(Lit(1));
  // The fill is measured against the full bar of 555, not the third threshold of 500, so 100
  // points fill about 0.18.
  EXPECT_NEAR(Fill(), 100.f / 555.f, 1e-5f);
  score->FixStarPos(std::vector<int>{100, 200, 500}, 1);
  EXPECT_FALSE(Lit(0)) << "a new level starts dark";
  EXPECT_EQ(score->CurrentScore(), 0);
}

TEST_F(GameScoreManagerTest, ABossLevelShowsTheBossBarAndOnlyCountsTheScore) {
  // A nullopt list, not an empty one, selects the boss bar here. The 1000 points added below must
  // then leave the star grade at 0.
  score->FixStarPos(std::nullopt, -1);
  EXPECT_FALSE(score->scoreBar->gameObject()->parent()->activeSelf());
  EXPECT_TRUE(score->bossHPBar->gameObject()->parent()->activeSelf());
  EXPECT_FLOAT_EQ(score->bossHPBar->fillAmount(), 1.f);
  score->ShowCurrentScore(1000);
  EXPECT_EQ(score->scoreText->text(), "1000");
  EXPECT_EQ(score->currentStarGrade(), 0);
  // The bar stands for the run's own stages, whatever their number.
  score->UpdateHP(1, 5);
  // The bar shows 1 - done / stages, so one of five leaves 0.8. Seven of five would give -0.4 and
  // is held at 0, and zero stages must not end in 0 / 0.
  EXPECT_FLOAT_EQ(score->bossHPBar->fillAmount(), 0.8f);
  score->UpdateHP(5, 5);
  EXPECT_FLOAT_EQ(score->bossHPBar->fillAmount(), 0.f) << "the last stage empties it";
  score->UpdateHP(7, 5);
  EXPECT_FLOAT_EQ(score->bossHPBar->fillAmount(), 0.f);
  score->UpdateHP(0, 0);
  EXPECT_FLOAT_EQ(score->bossHPBar->fillAmount(), 1.f) << "a run without stages shows a full bar";
}

// Broken level data: fewer than three thresholds, or a third of 0, neither reads past the list
// nor divides by zero.
TEST_F(GameScoreManagerTest, ShortOrZeroThresholdListsStayInRange) {
  // The total is the last usable threshold divided by 0.9 and cut to an int: 100 gives 111, and
  // 200 gives 222 even when a 0 follows it.
  struct Case {
    std::vector<int> thresholds;
    int total;
    int starsAt150;
  };
  const Case cases[] = {
      {{}, 0, 0},
      {{100}, 111, 1},
      {{100, 200}, 222, 1},
      {{100, 200, 0}, 222, 1},  // stars light in order: the free third waits for the second
      {{0, 0, 0}, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.thresholds.size() << " thresholds");
    score->FixStarPos(c.thresholds, 3);
    EXPECT_EQ(score->totalScore(), c.total);
    score->ShowCurrentScore(150);
    EXPECT_EQ(score->currentStarGrade(), c.starsAt150);
    // NaN fails this comparison too, so it also catches a 0 / 0 when the total is 0.
    EXPECT_GE(Fill(), 0.f);
    // Markers without a threshold must be hidden; with three thresholds there is nothing to check.
    for (int i = static_cast<int>(c.thresholds.size()); i < 3; ++i)
      EXPECT_FALSE(score->stars[static_cast<std::size_t>(i)]->gameObject()->activeSelf()) << "marker " << i;
  }
}

TEST_F(GameScoreManagerTest, TheBarFitsTheScreensAspect) {
  // Rows with `fixed` set do not read offset, elementY and elementScale, hence their zeros. The
  // last row's camera grows with the height: 9.6 * 2340 / 1920 = 11.7.
  struct Case {
    int width, height;
    float camera;
    float offset, elementY, elementScale;
    bool fixed;
  };
  const Case cases[] = {
      {1080, 1920, 9.6f, 0.f, 85.65f, 1.f, false},
      {1536, 2048, 9.6f, 37.825f, 66.74f, 0.75f, false},
      {1080, 2340, 11.7f, 0.f, 0.f, 0.f, true},
  };
  LevelFlowHooks::Shared().bossStageCount = [] { return 5; };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    // Screen and camera must be set before MakeTopBar, since no later call here makes the bar fit
    // itself again.
    engine::Screen::SetSize(c.width, c.height);
    engine::Camera::main()->SetOrthographicSize(c.camera);
    GameScoreManager* bar = MakeTopBar();
    engine::GameObject* item = bar->itemParent->GetChild(0);
    if (c.fixed) {
      EXPECT_NEAR(bar->gameObject()->localPosition().y, GameScoreManager::topBarMiddleCenterY, 1e-3f);
      EXPECT_NEAR(bar->gameObject()->z(), GameScoreManager::kEnlargedBarZ, 1e-3f);
      EXPECT_FLOAT_EQ(item->localScale().x, 1.f) << "the elements keep their template places";
    } else {
      EXPECT_NEAR(bar->gameObject()->localPosition().y, c.offset, 1e-2f);
      EXPECT_NEAR(item->GetComponent<engine::RectTransform>()->anchoredPosition().y, c.elementY, 1e-2f);
      EXPECT_NEAR(item->localScale().x, c.elementScale, 1e-4f);
    }
    engine::GameObject* markers = bar->bossHPBar->gameObject()->GetChild(0);
    // With five stages the second marker stands at 2 / 5 of 400, which is 160.
    EXPECT_NEAR(markers->GetChild(1)->GetComponent<engine::RectTransform>()->anchoredPosition().x, 160.f, 1e-3f)
        << "the markers part the run's five stages";
  }
}

TEST_F(GameScoreManagerTest, TheScorpionCounterShowsOnlyOnCollectingLevels) {
  engine::GameObject* panel = score->scorpionCountText->gameObject()->parent();
  // This hook accepts -1 as well as 4, so the panel hidden for -1 shows that a negative order is
  // refused whatever the hook says.
  LevelFlowHooks::Shared().canCollectItems = [](int order) { return order != 5; };
  score->SetExtraTip(4);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(score->itemParent->parent(), score->collectTrans.get());
  score->SetExtraTip(-1);
  EXPECT_FALSE(panel->activeSelf()) << "a negative level order always hides it";
  EXPECT_EQ(score->itemParent->parent(), score->normalTrans.get());
  score->SetExtraTip(5);
  EXPECT_FALSE(panel->activeSelf()) << "a level the event does not collect on";
  LevelFlowHooks::Reset();
  // The panel was last hidden, yet its text still follows the count: 2 is set outright, then 1 is
  // added.
  score->ShowScorpionCount(2);
  score->AddScorpionCount(1);
  EXPECT_EQ(score->scorpionCountText->text(), "3");
}

}  // namespace
}  // namespace bubble::test
