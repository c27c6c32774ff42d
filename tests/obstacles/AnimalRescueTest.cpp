// Animal levels: caged animals freed by a hit, a drop or the black hole, counted at once, flying
// to the panel's slots while the round waits (the last rescue until it sits), and the level won
// once every animal is free.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "engine/GameObject.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "obstacles/AnimalController.h"
#include "obstacles/AnimalObstacle.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/PlayFlowFixture.h"

namespace bubble::test {
namespace {

using Kind = BubbleModel::SpecialEffectType;

// Longer than a flight (2.5 s) and the frame the release waits.
constexpr int kFlightFrames = 160;

class AnimalRescueTest : public PlayFlowFixture {
 protected:
  Bubble* PlaceCaged(int row, int col, Color color = Color::Red) {
    BubbleModel m = Model({color});
    m.specialEffectTypes = {Kind::Animal};
    return view->CreateBubbleAtCell(row, col, m);
  }
  static AnimalObstacle* Cage(const Bubble* b) {
    BubbleObstacle* o = b ? b->FindObstacleWithPriority(BubbleObstacle::kAnimalPriority) : nullptr;
    return o ? o->gameObject()->GetComponent<AnimalObstacle>() : nullptr;
  }
  void StartRescue(int total) {
    view->ShowAnimalCount(0, total);
    view->InitAnimalsInfo(0);
  }
  std::string Counter() const { return view->animalCountText ? view->animalCountText->text() : "(none)"; }
  int Seated() const {
    int n = 0;
    for (const auto& slot : view->animal.animalUsedPositions)
      if (slot) n += static_cast<int>(slot->children().size());
    return n;
  }
};

TEST_F(AnimalRescueTest, AHitFreesTheAnimalWhichLetsTheRoundGoOnAtItsFlightEvent) {
  StartRescue(2);
  Bubble* caged = PlaceCaged(0, 3);
  Place(0, 4, {Color::Red});
  AnimalObstacle* cage = Cage(caged);
  ASSERT_TRUE(cage);
  StepFrames(6);  // the caged dog idles, shown from its first start
  ASSERT_TRUE(cage->skeletonAnimation);
  EXPECT_TRUE(cage->skeletonAnimation->visible());
  EXPECT_EQ(cage->skeletonAnimation->GetCurrent(0)->animationName(), AnimalObstacle::kIdle);

  EXPECT_FALSE(cage->Shielding(nullptr));
  caged->TakeHit(nullptr, SuperPower::Bomb);
  EXPECT_EQ(view->animal.currentAnimalCount, 1);
  EXPECT_EQ(Counter(), "1/2");
  EXPECT_EQ(view->round.animalMoveCount, 1);
  StepFrames(2);
  ASSERT_EQ(Seated(), 1);
  // Not the last: the flight's event (0.6 s in) lets the round go on before the dog lands.
  StepFrames(40);
  EXPECT_EQ(view->round.animalMoveCount, 0);
  AnimalController* dog = view->animal.animalUsedPositions[0]->GetChild(0)->GetComponent<AnimalController>();
  ASSERT_TRUE(dog);
  EXPECT_FALSE(dog->saveAll);
  EXPECT_GT(dog->gameObject()->localPosition().Length(), 0.1f);  // still on its way
  StepFrames(kFlightFrames);
  EXPECT_LT(dog->gameObject()->localPosition().Length(), 1e-3f);
  EXPECT_TRUE(dog->skeletonAnimationIdle->gameObject()->activeSelf());
  EXPECT_FALSE(dog->skeletonAnimationFly->gameObject()->activeSelf());
  EXPECT_FALSE(view->SaveAllAnimals());
}

TEST_F(AnimalRescueTest, ThreeFreedByOneDropCountAtOnceAndHoldTheRoundUntilTheySit) {
  StartRescue(3);
  std::vector<bool> heard;
  view->onWin.push_back([&](bool v) { heard.push_back(v); });
  FillRows(0, 0, Color::Blue);
  for (int col : {2, 3, 4}) PlaceCaged(1, col);
  // Row 0 no longer holds them: the cells above them go (their objects stay, out of the grid).
  for (int col : {2, 3, 4, 5}) view->SetBubbleAtCell(0, col, nullptr, false, true);
  view->BubbleDrop();
  EXPECT_EQ(view->animal.currentAnimalCount, 3);
  EXPECT_EQ(Counter(), "3/3");
  EXPECT_EQ(heard, std::vector<bool>{true});  // the game layer's mask shows at once
  EXPECT_EQ(view->round.animalMoveCount, 3);
  StepFrames(60);  // past the flight event: the last rescue's animals still hold the round
  EXPECT_EQ(view->round.animalMoveCount, 3);
  StepFrames(kFlightFrames);
  EXPECT_EQ(view->round.animalMoveCount, 0);
  EXPECT_EQ(Seated(), 3);
  EXPECT_TRUE(view->SaveAllAnimals());

  view->PlayAnimalWinEffect();
  StepFrames(40);
  for (const auto& slot : view->animal.animalUsedPositions) {
    auto* dog = slot->GetChild(0)->GetComponent<AnimalController>();
    EXPECT_EQ(dog->skeletonAnimationIdle->GetCurrent(0)->animationName(), "Win");
  }
}

TEST_F(AnimalRescueTest, DropsReleaseNothingWhileTheBossIsHitAndTheBlackHoleReleasesItsCage) {
  StartRescue(2);
  Bubble* dropped = PlaceCaged(3, 3);
  view->boss.bossHitFlag = true;
  view->FindAnimals({dropped});
  EXPECT_EQ(view->animal.currentAnimalCount, 0);
  view->boss.bossHitFlag = false;
  view->FindAnimals({dropped});
  EXPECT_EQ(view->animal.currentAnimalCount, 1);
  view->FindAnimals({dropped});  // a cage frees its animal once
  EXPECT_EQ(view->animal.currentAnimalCount, 1);

  Bubble* swallowed = PlaceCaged(0, 5);
  swallowed->ForEachObstacle([](BubbleObstacle& o) { o.OnSwallowed(); });
  EXPECT_EQ(view->animal.currentAnimalCount, 2);
  EXPECT_FALSE(Cage(swallowed)->gameObject()->activeSelf());
}

TEST_F(AnimalRescueTest, ReleasesBeyondTheSlotsCountWithoutHoldingTheRound) {
  LogCapture log;
  const int slots = view->animalParent->childCount();
  StartRescue(slots + 1);
  for (int i = 0; i <= slots; ++i) Cage(PlaceCaged(0, i))->Release();
  EXPECT_EQ(view->animal.currentAnimalCount, slots + 1);
  EXPECT_EQ(view->round.animalMoveCount, slots);  // the one without a slot flies nowhere
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  StepFrames(kFlightFrames);
  EXPECT_EQ(view->round.animalMoveCount, 0);
}

TEST_F(AnimalRescueTest, AFlightWithoutItsEventFreesTheRoundWhenItLands) {
  StartRescue(2);
  AnimalController* dog = AnimalController::CreateAnimal(view, Cage(PlaceCaged(0, 3)));
  ASSERT_TRUE(dog);
  dog->flyNames.eventNames = {"NoSuchEvent"};
  StepFrames(60);
  EXPECT_EQ(view->round.animalMoveCount, 1);
  StepFrames(kFlightFrames);
  EXPECT_EQ(view->round.animalMoveCount, 0);
}

TEST_F(AnimalRescueTest, AReplayStartsWithAnEmptyPanel) {
  StartRescue(2);
  Cage(PlaceCaged(0, 3))->Release();
  StepFrames(kFlightFrames);
  ASSERT_EQ(Seated(), 1);
  StartRescue(2);
  StepFrames(1);
  EXPECT_EQ(Counter(), "0/2");
  EXPECT_EQ(view->animal.currentAnimalCount, 0);
  EXPECT_TRUE(view->animal.animalUsedPositions.empty());
  EXPECT_TRUE(view->animalParent->parent()->activeSelf());
  int left = 0;
  for (const auto& slot : view->animalParent->children()) left += slot->childCount();
  EXPECT_EQ(left, 0);
  view->ShowAnimalCount(0, 0);
  view->InitAnimalsInfo(0);
  EXPECT_FALSE(view->animalParent->parent()->activeSelf());  // not an animal level
}

// Whole levels: row 0 blue, and under it a red group with two caged animals.
constexpr const char* kRescueLevel = R"({"moves": %d, "stars": [100, 200, 300], "animals": 2, "colCount": 11,
  "stagedBubbles": [{"colors":[1]},{"colors":[1]},{"colors":[1]},{"colors":[1]},{"colors":[1]},{"colors":[1]},
    {"colors":[1]},{"colors":[1]},{"colors":[1]},{"colors":[1]},{"colors":[1]},
    null,null,null,null,{"colors":[3],"specialEffectTypes":[16]},{"colors":[3]},
    {"colors":[3],"specialEffectTypes":[%d]},null,null,null,null]})";

std::string RescueLevel(int moves, bool bothCaged) {
  char text[1024];
  std::snprintf(text, sizeof text, kRescueLevel, moves, bothCaged ? 16 : 0);
  return text;
}

TEST_F(AnimalRescueTest, FreeingEveryAnimalWinsWithColouredBubblesLeft) {
  assets.WriteLevelText(kWinLevel, RescueLevel(3, true));
  hub().levelBubbleColor[kWinLevel] = InitBubbleColor{3, 3};
  Play(0, kWinLevel);
  ASSERT_TRUE(StepUntilAiming());
  EXPECT_EQ(Counter(), "0/2");
  ASSERT_TRUE(PlayUntilLayer());
  EXPECT_EQ(Layers().back(), "CompleteWindow");
  EXPECT_EQ(view->animal.currentAnimalCount, 2);
  EXPECT_EQ(view->lastBusyRow(), -1);  // the blue row was swept at the end
}

TEST_F(AnimalRescueTest, ALossWithAnimalsSavedWarnsOfThem) {
  // The second red of the group is no cage: one shot frees one of the two animals.
  assets.WriteLevelText(kLossLevel, RescueLevel(1, false));
  hub().levelBubbleColor[kLossLevel] = InitBubbleColor{3, 3};
  Play(0, kLossLevel);
  ASSERT_TRUE(PlayUntilLayer());
  ASSERT_EQ(Layers().back(), "WinningStopDialog");
  EXPECT_EQ(hooks().pushedLayers.back().second.arg1, static_cast<int>(GameView::LoseStopReason::Animals));
  EXPECT_EQ(view->GetAnimalCollected(), 1);
}

}  // namespace
}  // namespace bubble::test
