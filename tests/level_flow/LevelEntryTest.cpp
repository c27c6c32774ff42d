// The entry of a level in the game scene: the pre-level dialog's content, its boosters and its
// start, and the level banner's timing, alone and under a dialog opened above it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/LevelFlowHooks.h"
#include "core/tables/ChristmasLevelData.h"
#include "core/common/GameData.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "level_flow/GameInfoDialog.h"
#include "level_flow/GetInGameDialog.h"
#include "services/JavaBridge.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "tests/fixtures/LiveEvents.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/core/GameSceneFixture.h"

namespace bubble {
namespace {

// Orders count from zero, while the reward tables are keyed by the level number, one higher: order
// 2 reads row 3 and order 4 reads row 5. Code below that touches a table directly adds the 1
// itself.
constexpr int kCoinRewardOrder = 2;  // "Data_Order" pays 20 coins for 1-based order 3
constexpr int kHardOrder = 9;        // level id 9: hard, 99 % passed
constexpr int kCashOrder = 4;        // "Data_WMReward" pays cash for level number 5

class LevelEntryTest : public test::OnTheMap {
 protected:
  // The challenge flag sits in the shared GameData object and outlasts a test. Clearing it here
  // also covers a test that an ASSERT ends early while the flag is set.
  void TearDown() override {
    GameData::Instance().challengeLevel = false;
    OnTheMap::TearDown();
  }

  // Show() takes no level, so the current level id has to be set first. The cast gives null when
  // another layer is on top once the stack is idle, which is why callers assert the result before
  // using it.
  GetInGameDialog* OpenPreLevel(int order) {
    PrefsHelper::Instance().SetCurrentLevelId(order);
    GetInGameDialog::Show();
    Idle(root);
    return dynamic_cast<GetInGameDialog*>(root->GetCurrentLayer());
  }
  // Reads the object's own flag and ignores hidden parents, so it can be true inside a closed
  // dialog. A path that finds nothing also gives false.
  bool ActiveSelf(const std::string& path) const {
    engine::GameObject* o = world.Find(path);
    return o && o->activeSelf();
  }
  /// The description rows shown, by code.
  std::vector<int> ShownRows(const GetInGameDialog& dialog) const {
    // A row's index in descItems is the number of its Description code, so the result can be
    // compared with codes directly. A row counts as shown by its text object alone; icons are
    // checked separately.
    std::vector<int> shown;
    for (std::size_t i = 0; i < dialog.descItems.size(); ++i)
      if (dialog.descItems[i].descText->gameObject()->activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
  }
  /// Makes the level at `order` an animal level for the dialogs.
  static void MakeAnimalLevel(int order) {
    // OrderToLevel takes the one-based number: order 2 asks for number 3. The id is captured by
    // value because the hook runs long after this function has returned. It reports 3 animals for
    // that id and 0 for the others.
    const int animalId = GameData::Instance().OrderToLevel(order + 1);
    PrefsHelper::hooks.loadLevel = [animalId](int levelId) {
      PrefsHelper::LevelFacts facts;
      facts.animalCount = levelId == animalId ? 3 : 0;
      return std::optional<PrefsHelper::LevelFacts>(facts);
    };
    // An answer remembered from before the hook was replaced would otherwise still decide whether
    // the level has animals.
    PrefsHelper::Instance().ClearAnimalLevelCache();
  }

};

TEST_F(LevelEntryTest, ThePreLevelDialogShowsTheLevelItsRecordItsStarsAndTheBoostersTakenIn) {
  // The four counts cover the forms a slot can take: a single digit, none left (the badge instead
  // of a number) and two digits.
  prefs.SetInt(PrefsKeyDef::BOMB_COUNT, 2);
  prefs.SetInt(PrefsKeyDef::BEAM_COUNT, 0);
  prefs.SetInt(PrefsKeyDef::PINWHEEL_COUNT, 1);
  prefs.SetInt(PrefsKeyDef::BRUSH_COUNT, 12);
  PrefsHelper::Instance().SetLevelScore(0, 1234);
  // The expected stars are derived from the stored score, not fixed here. At least one is
  // required, or the loop over the stars below would pass with none lit.
  const int stars = PrefsHelper::Instance().GetLevelStarsNum(0);
  ASSERT_GT(stars, 0);

  GetInGameDialog* dialog = OpenPreLevel(0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextAt("/Canvas/GetInGameDialog/Panel/Title"), "Level 1");
  EXPECT_TRUE(ActiveSelf("/Canvas/GetInGameDialog/Panel/Record"));
  EXPECT_EQ(TextAt("/Canvas/GetInGameDialog/Panel/Record/Label"), "Best:");
  EXPECT_EQ(TextAt("/Canvas/GetInGameDialog/Panel/Record/Score"), "1234");
  // Star i is lit when i is below the count: with two stars, indexes 0 and 1 have their first
  // child active and index 2 does not.
  for (int i = 0; i < GetInGameDialog::kStars; ++i)
    EXPECT_EQ(dialog->stars->GetChild(i)->GetChild(0)->activeSelf(), i < stars) << "star " << i;

  struct Slot {
    const char* name;
    const char* count;  // nullptr: the "+" badge instead
  };
  for (const Slot& slot : {Slot{"Bomb", "2"}, Slot{"Beam", nullptr}, Slot{"Pinwheel", "1"}, Slot{"Brush", "12"}}) {
    SCOPED_TRACE(slot.name);
    const std::string at = std::string("/Canvas/GetInGameDialog/Panel/Boosters/") + slot.name;
    EXPECT_EQ(ActiveSelf(at + "/Count"), slot.count != nullptr);
    EXPECT_EQ(ActiveSelf(at + "/Plus"), slot.count == nullptr);
    if (slot.count) {
      EXPECT_EQ(TextAt(at + "/Count/Number"), slot.count);
    }
  }
  // The stock is listed in the same order as the slots above: bomb, beam, pinwheel, brush.
  EXPECT_EQ(GetInGameDialog::BoosterStock(), (std::array<int, 4>{2, 0, 1, 12}));
}

TEST_F(LevelEntryTest, StartClosesTheDialogOnTheNextFrameAndOpensTheLevelUnderItsBanner) {
  GetInGameDialog* dialog = OpenPreLevel(1);
  ASSERT_NE(dialog, nullptr);
  // The button is moved between several parents, so this path holds only for a level with neither
  // a record nor a streak, as here.
  engine::GameObject* start = world.Find("/Canvas/GetInGameDialog/Panel/StartPos3/Start");
  ASSERT_NE(start, nullptr);

  // OnClick is called directly because it lets no frame pass, so the state within the click's own
  // frame can still be checked.
  dialog->OnClick(start);
  dialog->OnClick(start);  // a second press while the start waits opens nothing more
  EXPECT_FALSE(root->IsBusy()) << "nothing closes on the click's own frame";
  EXPECT_EQ(Current(root), "GetInGameDialog");
  Frames(1);
  EXPECT_TRUE(root->IsBusy()) << "the dialog closes on the next frame";
  Idle(root);
  EXPECT_EQ(Current(root), "GameInfoDialog");
  ASSERT_NE(Board(), nullptr);
  EXPECT_FALSE(dialog->IsVisible());
  std::vector<std::string> stack;
  for (LayerMain* layer : root->LayerStack()) stack.push_back(layer->name());
  EXPECT_EQ(stack, (std::vector<std::string>{"Map", "Game", "GameInfoDialog"})) << "the map hidden below";
  EXPECT_TRUE(FramesUntil([this] { return Active("AdvertBanner"); }, 10)) << "the advert banner shows with the level";
  // The dialog is closed by now, so this tells only that the button's own flag was left on, ready
  // for the next opening.
  EXPECT_TRUE(ActiveSelf("/Canvas/GetInGameDialog/Panel/StartPos3/Start"));

  // "Exit" only closes.
  ASSERT_TRUE(FramesUntil([] { return GameInfoDialog::IsInfoShowFinish(); }, 300));
  root->PushLayer("Map");
  Idle(root);
  ASSERT_NE(OpenPreLevel(1), nullptr);
  ASSERT_TRUE(Tap("/Canvas/GetInGameDialog/Panel/Exit"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
  EXPECT_EQ(Board(), nullptr);
}

TEST_F(LevelEntryTest, TheTitleMarksAndTheStartButtonsPlaceFollowTheLevel) {
  struct Case {
    const char* name;
    int order;
    int score;
    bool buff;
    bool challenge;
    const char* title;
    // Index into startBtnPos; record and streak together select one of four places.
    int anchor;
  };
  const Case cases[] = {
      {"no record, no streak", 0, 0, false, false, "Level 1", GetInGameDialog::kNeither},
      {"no record, streak", 0, 0, true, false, "Level 1", GetInGameDialog::kBuffOnly},
      {"record, streak", 3, 900, true, false, "Level 4", GetInGameDialog::kRecordAndBuff},
      {"record, no streak", 3, 900, false, false, "Level 4", GetInGameDialog::kRecordOnly},
      {"challenge order", 10004, 0, false, true, "Challenge Levels 5", GetInGameDialog::kNeither},
      {"Christmas order", 20004, 0, false, false, "Level 5", GetInGameDialog::kNeither},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Scores stay stored from one case to the next, so the cases without a record use other orders
    // than the ones that set a score.
    if (c.score > 0) PrefsHelper::Instance().SetLevelScore(c.order, c.score);
    // Drops the streak a previous case gave, so that each case starts without the buff.
    test::ResetLiveEvents();
    if (c.buff) test::GiveWinningStreak(1);
    GameData::Instance().challengeLevel = c.challenge;
    GetInGameDialog* dialog = OpenPreLevel(c.order);
    ASSERT_NE(dialog, nullptr);
    // Titles show the position within the kind of level, counted from one: order 3 reads 4, and
    // orders 10004 and 20004 both read 5.
    EXPECT_EQ(dialog->levelText->text(), c.title);
    EXPECT_EQ(dialog->challengeImage->activeSelf(), c.challenge);
    EXPECT_EQ(dialog->winningBuff->activeSelf(), c.buff);
    EXPECT_EQ(dialog->recordTag->activeSelf(), c.score > 0);
    EXPECT_EQ(dialog->startBtn->parent(), dialog->startBtnPos[static_cast<std::size_t>(c.anchor)].get());
    ASSERT_TRUE(Tap("/Canvas/GetInGameDialog/Panel/Exit"));
    Idle(root);
  }
}

TEST_F(LevelEntryTest, TheDescriptionLineTellsWhatIsSpecialAboutTheLevel) {
  using D = GetInGameDialog::Description;
  GameData& hub = GameData::Instance();
  const int beyond = hub.total_levels_count;  // the first order past the map
  struct Case {
    const char* name;
    int order;
    bool rewardTaken;
    bool animals;
    D code;
    // Null means that only the code is checked and the dialog is not opened for this case.
    const char* text;
    bool cashShown = false;
  };
  // Together the cases fix the precedence on map levels: a cash reward still to take comes first,
  // then a coin reward still to take, then animals, then the plain line. A taken reward lets the
  // next one through, as at order 2: Bonus, then Animals or Plain once the chest is open.
  const Case cases[] = {
      {"cash level to win", kCashOrder, false, false, D::Cash, "Win this level to get a cash reward!", true},
      {"cash taken, animal level", kCashOrder, true, true, D::Animals, nullptr, true},
      {"cash level without the cash feature: its coin reward", kCashOrder, false, false, D::Bonus, nullptr, false},
      {"plain level", 0, false, false, D::Plain, "Pop all the bubbles to win!"},
      {"coin reward to take", kCoinRewardOrder, false, false, D::Bonus, "Win this level to open the treasure chest!"},
      {"coin reward taken", kCoinRewardOrder, true, false, D::Plain, "Pop all the bubbles to win!"},
      {"coin reward taken, animal level", kCoinRewardOrder, true, true, D::Animals, "Rescue all the animals!"},
      {"animal level with its reward to take", kCoinRewardOrder, false, true, D::Bonus, nullptr},
      {"past the map with a reward row", beyond, false, false, D::Plain, nullptr},
      {"special Christmas level", 20004, false, false, D::SantaTarget, "Help the reindeer reach the top!"},
      {"plain Christmas level", 20005, false, false, D::Plain, nullptr},
  };
  // Gives the order past the map a reward row of its own, so the Plain result expected there shows
  // that the row is ignored, not absent.
  hub.levelGold[beyond + 1] = 30;
  ChristmasLevelData::Instance().specialLevel.Set(20004, true);
  ChristmasLevelData::Instance().specialLevel.Set(20005, false);
  hub.levelGold[kCashOrder + 1] = 30;  // a coin reward too, which a cash level does not consider
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The user type switches the cash feature: with "1" order 4 gives Cash, with "-1" the same
    // order falls back to its coin reward.
    JavaBridge::SetAnswer(CompanySDKInterfaces::BuySDK::kClass, "getUserType", c.cashShown ? "1" : "-1");
    // The two taken marks use different suffixes: for order 4 the coin key ends in 4 and the cash
    // key in 5. Both are written in each case, which also clears what an earlier case left.
    prefs.SetBool(PrefsKeyDef::LEVEL_REWARDGET_PREFIX + std::to_string(c.order), c.rewardTaken);
    prefs.SetBool(PrefsKeyDef::WAGMOOR_REWARD_GET_STATUS_PRE + std::to_string(c.order + 1), c.rewardTaken);
    // The other branch reports no facts for any level, replacing an animal hook set by an earlier
    // case.
    if (c.animals) MakeAnimalLevel(c.order);
    else PrefsHelper::hooks.loadLevel = [](int) { return std::optional<PrefsHelper::LevelFacts>{}; };
    PrefsHelper::Instance().ClearAnimalLevelCache();
    EXPECT_EQ(GetInGameDialog::DescriptionFor(c.order), c.code);
    if (!c.text) continue;
    GetInGameDialog* dialog = OpenPreLevel(c.order);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ShownRows(*dialog), (std::vector<int>{static_cast<int>(c.code)})) << "one row, with its icon";
    EXPECT_EQ(dialog->descItems[static_cast<std::size_t>(c.code)].descText->text(), c.text);
    EXPECT_TRUE(dialog->descItems[static_cast<std::size_t>(c.code)].gameObjects[0]->activeSelf());
    ASSERT_TRUE(Tap("/Canvas/GetInGameDialog/Panel/Exit"));
    Idle(root);
  }
  // These rows were added to shared tables, so they are taken out again before other tests read
  // them.
  hub.levelGold.erase(beyond + 1);
  hub.levelGold.erase(kCashOrder + 1);
  ChristmasLevelData::Instance().specialLevel.clear();
}

TEST_F(LevelEntryTest, BothDialogsMarkAHardLevelWithItsPassRate) {
  GameData& hub = GameData::Instance();
  const int hardId = hub.OrderToLevel(kHardOrder + 1);
  // Guards the premise: if the level data no longer marked this level as hard, the checks below
  // would fail for the wrong reason.
  ASSERT_TRUE(hub.IsLevelHard(hardId));
  struct Dialog {
    const char* layer;
    const char* hard;  // the mark's path under the layer
    const char* rates;  // the pass rate's
  };
  const Dialog dialogs[] = {{"GetInGameDialog", "Panel/Hard/HardText", "Panel/Hard/PassRate"},
                            {"GameInfoDialog", "Body/Hard/HardText", "Body/Hard/PassRate"}};
  // The banner has no Show() call here and is pushed by name; both dialogs take their level from
  // the current id, set beforehand.
  auto open = [this](const Dialog& d, int order) {
    PrefsHelper::Instance().SetCurrentLevelId(order);
    if (std::string(d.layer) == "GetInGameDialog") GetInGameDialog::Show();
    else root->PushLayer(d.layer);
    Idle(root);
  };
  auto close = [this] {
    root->PopLayer();
    Idle(root);
  };
  for (const Dialog& d : dialogs) {
    SCOPED_TRACE(d.layer);
    const std::string mark = std::string("/Canvas/") + d.layer + "/" + d.hard;
    const std::string rate = std::string("/Canvas/") + d.layer + "/" + d.rates;
    open(d, kHardOrder);
    // Looks at the whole parent chain, since the mark may be hidden through its parent while its
    // own flag stays on.
    EXPECT_TRUE(world.Find(mark)->activeInHierarchy());
    EXPECT_EQ(TextAt(mark), "Hard level");
    EXPECT_TRUE(world.Find(rate)->activeInHierarchy());
    EXPECT_EQ(TextAt(rate), "99% players passed");
    close();

    open(d, 0);
    EXPECT_FALSE(world.Find(mark)->activeInHierarchy()) << "a level that is not hard shows no mark";
    EXPECT_FALSE(world.Find(rate)->activeInHierarchy()) << "whatever its pass rate";
    close();
  }

  // A hard level without its pass-rate row: logged, the mark without a rate, and the level
  // still starts.
  hub.levelPassRate.erase(hardId);
  // Capturing starts before the dialog opens, because the missing row is logged during the
  // opening.
  test::LogCapture log;
  open(dialogs[0], kHardOrder);
  EXPECT_TRUE(ActiveSelf("/Canvas/GetInGameDialog/Panel/Hard/HardText"));
  EXPECT_FALSE(ActiveSelf("/Canvas/GetInGameDialog/Panel/Hard/PassRate"));
  EXPECT_FALSE(log.Texts(engine::LogLevel::Error).empty());
  ASSERT_TRUE(Tap("Start"));
  Idle(root);
  EXPECT_EQ(Current(root), "GameInfoDialog");
  EXPECT_FALSE(ActiveSelf("/Canvas/GameInfoDialog/Body/Hard/PassRate"));
  EXPECT_NE(Board(), nullptr);
}

// --- the level banner ---

TEST_F(LevelEntryTest, TheBannerClosesItselfTwoSecondsAfterItShows) {
  // The finish flag is also true when no banner has shown yet. That is why the test waits for the
  // banner and asserts the flag is false before it starts counting; otherwise the loop would end
  // at zero frames.
  EXPECT_TRUE(GameInfoDialog::IsInfoShowFinish()) << "before any banner";
  ASSERT_TRUE(StartLevel("Level_0"));
  // StartLevel waited out the click; the banner shows from the level's first frame on.
  ASSERT_TRUE(FramesUntil([this] { return root->IsCurrentLayer("GameInfoDialog"); }, 120));
  ASSERT_FALSE(GameInfoDialog::IsInfoShowFinish());
  int frames = 0;
  // The limit of 600 frames keeps a banner that never closes from hanging the test.
  while (!GameInfoDialog::IsInfoShowFinish() && frames < 600) {
    Frames(1);
    ++frames;
  }
  // With two seconds of showing, the accepted span is 1.9 to 2.6 seconds. The lower slack allows
  // for the frames that pass before the counting starts.
  const double seconds = frames * test::kFrame;
  EXPECT_GE(seconds, GameInfoDialog::kShowSeconds - 0.1) << "it stays its time";
  EXPECT_LE(seconds, GameInfoDialog::kShowSeconds + 0.6) << "then goes with its exit animation";
  EXPECT_EQ(Current(root), "Game");
  EXPECT_EQ(TextAt("/Canvas/GameInfoDialog/Body/Target"), "Pop all the bubbles");
}

TEST_F(LevelEntryTest, TheBannerClosesOnlyItselfUnderADialogOpenedAbove) {
  // The dialog above opens well before the close, or so late that its enter animation runs
  // over the moment the banner closes (the stack takes no close then).
  for (double above : {1.0, GameInfoDialog::kShowSeconds - 0.05}) {
    SCOPED_TRACE(above);
    PrefsHelper::Instance().SetCurrentLevelId(0);
    // Pushed straight from the map without starting a level, so the stack holds no "Game" layer
    // and the final comparison stays short.
    root->PushLayer("GameInfoDialog");
    ASSERT_TRUE(root->IsCurrentLayer("GameInfoDialog"));
    Seconds(above);
    root->PushLayer("GameSettingDialog");
    // Only the late case, with 0.05 seconds left, needs the stack to be busy: this confirms that
    // the banner's time runs out during the other dialog's enter animation.
    if (above > 1.5) {
      ASSERT_TRUE(root->IsBusy());
    }
    ASSERT_TRUE(FramesUntil([] { return GameInfoDialog::IsInfoShowFinish(); }, 120)) << "the banner goes";
    Idle(root);
    EXPECT_EQ(Current(root), "GameSettingDialog") << "the dialog above stays";
    std::vector<std::string> stack;
    for (LayerMain* layer : root->LayerStack()) stack.push_back(layer->name());
    // The stack is listed from the bottom up; the banner has gone from beneath the top layer
    // without disturbing it.
    EXPECT_EQ(stack, (std::vector<std::string>{"Map", "GameSettingDialog"}));
    // Returns to the bare map, from which the next pass starts again.
    root->PopLayer();
    Idle(root);
  }
}

}  // namespace
}  // namespace bubble
