// The in-level tips and guides in the game scene: the obstacle guide of a teaching level (over
// the level banner, its delayed play button, the level waiting for it, its pages), the drop
// toast, the one-message dialogs, the obstacle catalogue and the coin notice.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/LevelFlowHooks.h"
#include "core/common/GameConfig.h"
#include "core/common/GameData.h"
#include "core/tables/LevelData.h"
#include "core/tables/ObstacleTipData.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "level_flow/BrushTipsDialog.h"
#include "level_flow/DropTipDialog.h"
#include "level_flow/GameInfoDialog.h"
#include "level_flow/NormalTipDialog.h"
#include "level_flow/ObstacleGuideDialog.h"
#include "level_flow/ObstacleTipItem.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/core/GameSceneFixture.h"

namespace bubble {
namespace {

// The guide's object in the scene. Finding nothing at this path means the layer was removed, not
// just hidden.
constexpr const char* kGuide = "/Canvas/ObstacleGuideDialog";

// The tests write a teach number into the shared level table before they start the level, so the
// fixture keeps the row's id and undoes the change afterwards.
class TipsAndGuidesTest : public test::OnTheMap {
 protected:
  void SetUp() override {
    OnTheMap::SetUp();
    // OrderToLevel counts from 1 while the map's buttons count from 0, so this is the level that
    // "Level_0" starts.
    firstLevelId = GameData::Instance().OrderToLevel(1);
  }
  void TearDown() override {
    // The table is a singleton that outlives the test. A page number left in the row would open a
    // guide in the next test that starts this level.
    SetTeach(0);
    OnTheMap::TearDown();
  }
  /// The teach number of the first level's row in "Data_Level".
  void SetTeach(int page) { LevelData::Instance().dataMap.at(firstLevelId).Teach = page; }
  // The null checks come first because there is no board before a level has started. Control alone
  // is not enough: the layer stack must be at rest too.
  bool Playing() const {
    return Board() && Board()->emitter() && Board()->emitter()->HasControl() && !root->IsBusy();
  }
  /// Seconds stepped until `cond` holds (at most `most`); a negative answer when it never did.
  template <class Cond>
  double SecondsUntil(Cond cond, double most) {
    // The condition is tested before a frame is stepped, so one that already holds gives 0 and a
    // negative result can only mean a timeout. Callers therefore compare with >= 0.0.
    int frames = 0;
    while (!cond()) {
      if (frames * test::kFrame > most) return -1.0;
      Frames(1);
      ++frames;
    }
    return frames * test::kFrame;
  }

  int firstLevelId = 0;
};

TEST_F(TipsAndGuidesTest, ATeachingLevelOpensItsGuideOverTheBannerAndWaitsForItsPlayButton) {
  // The number has to be in the table before the level starts, because the guide opens during that
  // start.
  SetTeach(1);
  ASSERT_TRUE(StartLevel("Level_0"));
  // The finish flag is static, so it can be polled without a pointer to a layer that may not exist
  // yet; false means a guide is up.
  ASSERT_GE(SecondsUntil([] { return !ObstacleGuideDialog::IsGuideShowFinish(); }, 5.0), 0.0);
  EXPECT_FALSE(GameInfoDialog::IsInfoShowFinish()) << "the guide opens while the banner still shows";
  Idle(root);
  ASSERT_EQ(Current(root), "ObstacleGuideDialog");
  EXPECT_FALSE(Active("/Canvas/ObstacleGuideDialog/Panel/Exit"));

  // The banner closes itself under the guide; the guide stays, and so does the wait for it.
  ASSERT_GE(SecondsUntil([] { return GameInfoDialog::IsInfoShowFinish(); }, 3.0), 0.0);
  Idle(root);
  EXPECT_EQ(Current(root), "ObstacleGuideDialog");
  // The banner has finished but the emitter still has no control, so the end of the banner alone
  // does not release the level.
  EXPECT_FALSE(Board()->emitter()->HasControl());

  // The play button shows 3 s after the page opened (it has been open for a while already).
  const double more = SecondsUntil([this] { return Active("/Canvas/ObstacleGuideDialog/Panel/Exit"); }, 4.0);
  // A timeout gives -1, which would pass the upper bound below, so it is ruled out first.
  ASSERT_GE(more, 0.0);
  // This is a bound and not an equality because waiting for the banner has already used up part of
  // the button's delay.
  EXPECT_LE(more, ObstacleGuideDialog::kExitButtonDelaySeconds);
  // Two more seconds with the button visible show that its appearance does not start the level
  // either.
  Seconds(2.0);
  EXPECT_FALSE(Board()->emitter()->HasControl()) << "the level waits as long as the guide is open";
  ASSERT_TRUE(Tap("/Canvas/ObstacleGuideDialog/Panel/Exit"));
  EXPECT_TRUE(FramesUntil([this] { return Playing(); }, 300)) << "and starts once it is closed";
  EXPECT_TRUE(ObstacleGuideDialog::IsGuideShowFinish());
  EXPECT_EQ(world.Find(kGuide), nullptr) << "the guide's layer is gone";

  // The guide opens every time the level starts.
  root->PushLayer("Map");
  Idle(root);
  ASSERT_TRUE(StartLevel("Level_0"));
  // The row still holds page 1, and the first showing leaves no mark that keeps the guide from
  // opening again.
  EXPECT_GE(SecondsUntil([] { return !ObstacleGuideDialog::IsGuideShowFinish(); }, 5.0), 0.0);
}

TEST_F(TipsAndGuidesTest, EachPageShowsItsOwnTextAndItsHintAMomentLater) {
  // Page 1 takes its text from the table row with the same id, while the other two cases name
  // their language keys directly.
  const ObstacleTipData* chain = ObstacleTipData::Instance().dataMap.find(1);
  ASSERT_NE(chain, nullptr);
  struct Case {
    int page;
    std::string text;
  };
  const Case cases[] = {
      {1, LanguageHelper::GetLanguageText(chain->TipKey)},
      {ObstacleGuideDialog::kChristmasPage, LanguageHelper::GetLanguageText(LanguageKey::CHRISTMAS_LEVEL_GUIDE)},
      {ObstacleGuideDialog::kAnimalsPage, LanguageHelper::GetLanguageText(LanguageKey::TEACH_DESCRIPTION_ANIMALS)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    // The guide is shown straight from the map, with no level and no banner whose timing could mix
    // with the hint's.
    ObstacleGuideDialog* guide = ObstacleGuideDialog::Show(c.page);
    ASSERT_NE(guide, nullptr);
    const std::string page = std::string(kGuide) + "/Panel/Guidebook/Guidebook" + std::to_string(c.page);
    int shownPages = 0;
    // activeSelf adds 0 or 1 for each page, so a page left on beside the wanted one makes the sum
    // 2.
    for (int i = 0; i < guide->guideBook->childCount(); ++i) shownPages += guide->guideBook->GetChild(i)->activeSelf();
    EXPECT_EQ(shownPages, 1);
    EXPECT_TRUE(Active(page.c_str()));
    EXPECT_EQ(TextAt(page + "/Content/Text"), c.text);
    EXPECT_FALSE(Active((page + "/Picture/Hint").c_str())) << "the hint waits";
    Seconds(1.1);
    EXPECT_TRUE(Active((page + "/Picture/Hint").c_str()));
    // 1.1 s and 2.0 s make 3.1 s since the page opened, just past the 3 s delay, so the exit
    // button can be tapped.
    Seconds(2.0);
    ASSERT_TRUE(Tap("/Canvas/ObstacleGuideDialog/Panel/Exit"));
    Idle(root);
    EXPECT_TRUE(ObstacleGuideDialog::IsGuideShowFinish());
  }
}

TEST_F(TipsAndGuidesTest, APageWithoutItsRowOrItsTemplatePageIsLoggedAndTheLevelStillStarts) {
  ObstacleTipData::Instance().dataMap.Set(40, ObstacleTipData{});  // a row the template has no page for
  // Page 30 stands for a missing row; page 40, with the empty row set above, for a row whose page
  // is missing from the template.
  for (int page : {30, 40}) {
    SCOPED_TRACE(page);
    SetTeach(page);
    // The capture is made inside the loop and before the level starts, so an error logged for page
    // 30 cannot satisfy the check for page 40.
    test::LogCapture log;
    ASSERT_TRUE(StartLevel("Level_0"));
    EXPECT_TRUE(FramesUntil([this] { return Playing(); }, 600));
    EXPECT_TRUE(ObstacleGuideDialog::IsGuideShowFinish());
    EXPECT_EQ(world.Find(kGuide), nullptr);
    // The error may name the page by number, as in "page 30", or by its object, as in
    // "Guidebook30"; either one is enough.
    bool named = false;
    for (const std::string& line : log.Texts(engine::LogLevel::Error))
      named |= line.find("page " + std::to_string(page)) != std::string::npos ||
               line.find("Guidebook" + std::to_string(page)) != std::string::npos;
    EXPECT_TRUE(named);
    root->PushLayer("Map");
    Idle(root);
  }
  // Row 40 would otherwise stay in the shared table, and the test that walks all its rows would
  // ask the template for a page it lacks.
  ObstacleTipData::Instance().dataMap.clear();
  ObstacleTipData::Instance().LoadData();
}

TEST_F(TipsAndGuidesTest, EveryPageALevelCanTeachHasItsPageInTheGuide) {
  // HasPage is asked here without a guide having been shown, so the template is prepared by hand
  // first.
  ObstacleGuideDialog::PreInitPref();
  std::vector<int> pages{ObstacleGuideDialog::kChristmasPage, ObstacleGuideDialog::kAnimalsPage};
  for (const auto& [id, row] : ObstacleTipData::Instance().dataMap) pages.push_back(id);
  // With an empty table just the two fixed pages would be checked and the test would prove nothing
  // about the rows.
  ASSERT_GT(pages.size(), 2u);
  for (int page : pages) EXPECT_TRUE(ObstacleGuideDialog::HasPage(page)) << page;
  // An unknown number must be refused, or a HasPage that answers true to everything would pass the
  // loop above.
  EXPECT_FALSE(ObstacleGuideDialog::HasPage(99));
}

TEST_F(TipsAndGuidesTest, TheDebugKeyOpensTheAnimalsPageOnlyInADebugBuild) {
  // The release case runs first because the debug case leaves the guide open on top of the map.
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    GameConfig::debug_version = debug;
    engine::Input::InjectKeyDown(engine::KeyCode::A);
    // One frame between press and release lets the scene's update see the key go down.
    Frames(1);
    engine::Input::InjectKeyUp(engine::KeyCode::A);
    Idle(root);
    // The cast gives null when another layer is on top, so one comparison serves both builds.
    auto* guide = dynamic_cast<ObstacleGuideDialog*>(root->GetCurrentLayer());
    ASSERT_EQ(guide != nullptr, debug);
    if (guide) {
      EXPECT_EQ(guide->page(), ObstacleGuideDialog::kAnimalsPage);
    }
  }
}

TEST_F(TipsAndGuidesTest, OneDropToastAtATimeForOneAndAHalfSeconds) {
  DropTipDialog* toast = DropTipDialog::Instance();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(DropTipDialog::Instance(), toast) << "made once";
  // Gives the index of the visible picture, or -1 for none. It asks activeInHierarchy, so a
  // picture under a hidden parent does not count.
  auto shownPicture = [toast] {
    int shown = -1;
    for (int i = 0; i < DropTipDialog::kTypes; ++i)
      if (toast->tipImgs[static_cast<std::size_t>(i)]->activeInHierarchy()) shown = i;
    return shown;
  };
  // Going through the shared hook also proves that it is wired to this same toast object.
  LevelFlowHooks::Shared().showDropTip(DropTipDialog::kAmazing, 12);  // as the board asks
  EXPECT_TRUE(toast->currentShow);
  EXPECT_EQ(toast->tipText->text(), "+12");
  EXPECT_EQ(toast->tipOutline->color(), toast->tipColors[DropTipDialog::kAmazing]);
  EXPECT_EQ(shownPicture(), DropTipDialog::kAmazing);

  // The toast is 1.0 s old when two more are requested. At 1.6 s it must be gone, which also shows
  // that a refused request does not restart the 1.5 s.
  Seconds(1.0);
  toast->Show(DropTipDialog::kWonderful, 20);
  toast->Show(DropTipDialog::kMovesLeft, 0);
  EXPECT_EQ(toast->tipText->text(), "+12") << "a toast asked for while one shows is dropped";
  Seconds(0.6);
  EXPECT_FALSE(toast->currentShow);
  EXPECT_EQ(shownPicture(), -1) << "hidden after 1.5 s";

  // The notice brings its own wording in its picture, so the number stays empty and its outline is
  // fully transparent.
  toast->Show(DropTipDialog::kMovesLeft, 0);
  EXPECT_EQ(toast->tipText->text(), "");
  EXPECT_EQ(toast->tipOutline->color().a, 0.f);
  EXPECT_EQ(shownPicture(), DropTipDialog::kMovesLeft);
  EXPECT_EQ(TextAt("/Canvas/DropTipDialog/Toast/MovesLeft"), "10 moves left!");
  toast->Show(DropTipDialog::kGreat, 7);
  EXPECT_EQ(shownPicture(), DropTipDialog::kMovesLeft) << "nor is a praise shown over the notice";
}

TEST_F(TipsAndGuidesTest, TheMessageDialogsShowTheirTextAndCloseOnOk) {
  struct Case {
    const char* layer;
    // A function object lets the Show calls of two unrelated classes sit in one table.
    std::function<void()> open;
    const char* text;
  };
  const Case cases[] = {
      {"NormalTipDialog", [] { NormalTipDialog::Show(LanguageKey::CHRISTMAS_SNOW_NOTENOUGH); }, "Not enough snow!"},
      {"BrushTipsDialog", [] { BrushTipsDialog::Show(LanguageKey::BUBBLEBUY_WARNING_BRUSH); },
       "The brush can be used once per level."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    c.open();
    Idle(root);
    ASSERT_EQ(Current(root), c.layer);
    const std::string panel = std::string("/Canvas/") + c.layer + "/Panel";
    EXPECT_EQ(TextAt(panel + "/Description"), c.text);
    EXPECT_EQ(TextAt(panel + "/btn_ok/Label"), "OK");
    ASSERT_TRUE(Tap((panel + "/btn_ok").c_str()));
    Idle(root);
    EXPECT_EQ(Current(root), "Map");
  }
  // TextAt answers with this placeholder when nothing is at the path, so matching it proves that
  // the dialog was removed.
  EXPECT_EQ(TextAt("/Canvas/BrushTipsDialog/Panel/Title"), "(no text at /Canvas/BrushTipsDialog/Panel/Title)")
      << "each closed dialog is gone";
}

TEST_F(TipsAndGuidesTest, TheMapsCatalogueListsTheObstaclesInTheTablesOrder) {
  ASSERT_TRUE(Tap("Tip"));
  Idle(root);
  ASSERT_EQ(Current(root), "ObstacleTipDialog");
  EXPECT_EQ(TextAt("/Canvas/ObstacleTipDialog/Panel/Title"), "Obstacles");
  engine::GameObject* list = world.Find("/Canvas/ObstacleTipDialog/Panel/Scroll/Content");
  ASSERT_NE(list, nullptr);
  const auto& rows = ObstacleTipData::Instance().dataMap;
  // The count is checked first so that the loop cannot ask for a child past the end, and a surplus
  // item is noticed.
  ASSERT_EQ(list->childCount(), static_cast<int>(rows.size()));
  int i = 0;
  // The children are read by position while the table is walked in its own order, so a differently
  // sorted list fails here.
  for (const auto& [id, row] : rows) {
    SCOPED_TRACE(id);
    auto* item = list->GetChild(i++)->GetComponent<ObstacleTipItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->title->text(), LanguageHelper::GetLanguageText(row.TitleKey));
    EXPECT_EQ(item->description->text(), LanguageHelper::GetLanguageText(row.TipKey));
    EXPECT_EQ(item->icon->sprite(), engine::Sprite::Load("Textures/ObstacleTipIcon/" + row.IconPath));
    // If a missing picture loaded as the default sprite, both sides of the comparison above would
    // be equal, so the default is excluded separately.
    EXPECT_NE(item->icon->sprite(), engine::Sprite::Load("UIRes/default")) << "every obstacle has its icon";
  }
  ASSERT_TRUE(Tap("/Canvas/ObstacleTipDialog/Panel/Exit"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
}

TEST_F(TipsAndGuidesTest, TheCoinNoticeShowsItsAmountAndClosesItselfAfterASecond) {
  Message msg;
  msg.arg1 = 20;
  root->PushLayer("LevelRewardDialog", msg);
  // The layer is checked at once, without idling first, because waiting would use up part of its
  // one second.
  ASSERT_TRUE(root->IsCurrentLayer("LevelRewardDialog"));
  EXPECT_EQ(TextAt("/Canvas/LevelRewardDialog/Panel/Content"), "Get 20 Coins");
  Seconds(0.9);
  EXPECT_TRUE(root->IsCurrentLayer("LevelRewardDialog"));
  // Together 1.3 s have passed, beyond the one second but short enough to catch a notice that
  // stays too long.
  Seconds(0.4);
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
}

}  // namespace
}  // namespace bubble
