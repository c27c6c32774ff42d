// The challenge lives: the widget's recovery of one life per 1800 s on an injected game clock,
// its countdown in 1-second ticks, and the lives purchase in the game scene.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/GameTables.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/ManualClock.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/TemplateLoader.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "level_flow/HPBuyDialog.h"
#include "level_flow/HPController.h"
#include "level_flow/LevelFlowComponents.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/level_flow/LevelEndFixture.h"
#include "ui/UiComponents.h"
#include "ui/dialogs/ShellDialogs.h"

namespace bubble::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// In milliseconds, as ManualClock takes it. Stored recovery starts are in seconds, so a start
// built from this constant is divided by 1000 first.
constexpr std::int64_t kNowMillis = 1710072000000;  // 2024-03-10 12:00:00 UTC
constexpr const char* kFull = "Lives full";

// Runs one lives widget in a bare world, with its own in-memory settings and a clock that moves
// only when a test advances it.
class LivesWidget : public ::testing::Test {
 protected:
  LivesWidget() {
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    Prefs::Instance().ResetListeners();
    auto owned = std::make_unique<engine::ManualClock>(kNowMillis);
    // The raw pointer is taken before ownership moves to Clock, and stays usable only while this
    // clock is the installed one.
    clock = owned.get();
    engine::Clock::Install(std::move(owned));
    EXPECT_TRUE(GameTables::LoadLanguageTable().failed.empty());
    UiComponents::RegisterUiComponents();
    ShellDialogs::RegisterComponents();
    LevelFlowComponents::Register();
  }
  // The world is a member, so it outlives this body: its objects go down after the test clock and
  // the used settings have been replaced.
  ~LivesWidget() override {
    engine::Clock::Install(nullptr);
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  }

  /// The stored count and recovery start, then the widget from its template (created enabled).
  HPController* Widget(int lives, const std::string& start) {
    // Both values must be stored before the widget exists, because it credits the elapsed periods
    // as soon as it is enabled.
    prefs.SetInt(PrefsKeyDef::CHALLENGE_CURRENT_HP, lives);
    prefs.SetString(PrefsKeyDef::CHALLENGEHP_START_TIME, start);
    engine::GameObject* o = engine::TemplateLoader::Instantiate(world, "Layers/Prefab/Template/HPController");
    world.Step(kFrame);
    return o->GetComponent<HPController>();
  }
  std::int64_t Now() const { return TimeHelper::GetTimeNow(); }
  std::string Ago(std::int64_t seconds) const { return std::to_string(Now() - seconds); }
  /// One second of game clock and frames.
  void Second() {
    // The clock moves before the frames, so whatever reads the time during them already sees the
    // new second.
    clock->AdvanceSeconds(1.0);
    for (int i = 0; i < 60; ++i) world.Step(kFrame);
  }
  // A missing entry counts as 0, but text that is no number makes stoll throw, so tests that store
  // such text must not call this.
  std::int64_t StoredStart() const { return std::stoll(prefs.GetString(PrefsKeyDef::CHALLENGEHP_START_TIME, "0")); }
  // The default of -1 tells a count that was never stored from a real count of 0.
  int StoredLives() const { return prefs.GetInt(PrefsKeyDef::CHALLENGE_CURRENT_HP, -1); }
  static std::string Timer(HPController* w) { return w->timerText->text(); }

  engine::World world;
  engine::ManualClock* clock = nullptr;
  Prefs& prefs = Prefs::Instance();
};

struct RecoveryCase {
  const char* name;
  int lives;
  std::int64_t startAgo;  // seconds before now; 0: no recovery stored
  int livesAfter;
  // Whole periods only, in seconds. The rest stays in the stored start, so a part period already
  // waited is not lost.
  std::int64_t startMovedBy;
  const char* timer;
};

class LivesRecovery : public LivesWidget, public ::testing::WithParamInterface<RecoveryCase> {};

// What a widget credits when it is enabled: whole periods since the stored start.
TEST_P(LivesRecovery, EnablingTheWidgetCreditsTheWholePeriodsElapsed) {
  const RecoveryCase& c = GetParam();
  // Zero is passed through as the mark for no recovery. Subtracting it from the current time would
  // instead mean a recovery that began this second.
  const std::int64_t start = c.startAgo == 0 ? 0 : Now() - c.startAgo;
  HPController* widget = Widget(c.lives, std::to_string(start));
  EXPECT_EQ(widget->ChallengeHP(), c.livesAfter);
  EXPECT_EQ(StoredLives(), c.livesAfter);
  EXPECT_EQ(widget->hpText->text(), std::to_string(c.livesAfter));
  EXPECT_EQ(StoredStart(), start + c.startMovedBy);
  EXPECT_EQ(Timer(widget), c.timer);
  EXPECT_EQ(widget->IsInvoking(), c.livesAfter < HPController::kFullHP) << "the ticks run only while a life is to come";
}

// A period is 1800 s. After 4000 s two periods are credited, 3 + 2 = 5, and the start moves by
// 3600. After 100 s, 1700 s remain, shown as 28:20. After 1860 s one life is credited and 1740 s
// remain, shown as 29:00. In the last case the start moves by all 944444 whole periods, although
// only five lives are credited.
INSTANTIATE_TEST_SUITE_P(
    Cases, LivesRecovery,
    ::testing::Values(RecoveryCase{"TwoPeriodsFillUp", 3, 4000, 5, 3600, kFull},
                      RecoveryCase{"APartPeriodCountsDown", 4, 100, 4, 0, "28:20"},
                      RecoveryCase{"OnePeriodAndAPart", 2, 1800 + 60, 3, 1800, "29:00"},
                      RecoveryCase{"FullStaysFull", 5, 0, 5, 0, kFull},
                      // Decades at once: the count is capped, never overflowed.
                      RecoveryCase{"AnyNumberOfPeriods", 0, 1700000000, 5, 1700000000 / 1800 * 1800, kFull}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LivesWidget, TheCountdownFallsEachSecondAndItsEndGivesTheLife) {
  HPController* widget = Widget(4, Ago(100));
  ASSERT_EQ(Timer(widget), "28:20");
  Second();
  EXPECT_EQ(Timer(widget), "28:19");
  // With the second already passed this makes 1699 s. Added to the initial 100 s, that is 1799 of
  // 1800, one tick short of the life.
  for (int s = 2; s < 1700; ++s) Second();
  EXPECT_EQ(Timer(widget), "00:01");
  EXPECT_EQ(widget->ChallengeHP(), 4);
  Second();
  EXPECT_EQ(widget->ChallengeHP(), 5);
  EXPECT_EQ(StoredLives(), 5);
  EXPECT_EQ(Timer(widget), kFull);
  EXPECT_FALSE(widget->IsInvoking());
}

// One start is no number, the other lies 50 s in the future. Either way the count stays at 3,
// remainTime is -1 and no tick is scheduled, even though lives are missing.
TEST_F(LivesWidget, AStartThatCannotBeReadOrLiesAheadRecoversNothing) {
  for (const std::string& start : {std::string("soon"), std::to_string(kNowMillis / 1000 + 50)}) {
    SCOPED_TRACE(start);
    LogCapture log;
    HPController* widget = Widget(3, start);
    EXPECT_EQ(widget->ChallengeHP(), 3);
    EXPECT_EQ(widget->remainTime, -1);
    EXPECT_FALSE(widget->IsInvoking());
    // The old widget is removed and a frame run, so the next start value meets a fresh widget
    // alone in the world.
    world.Destroy(widget->gameObject());
    world.Step(kFrame);
  }
}

// Only the step from 5 to 4 writes a new start. If the loss 30 s later wrote one too, every
// further loss would push the next life back.
TEST_F(LivesWidget, TheRecoveryClockStartsWhenTheCountFallsFromFull) {
  HPController* widget = Widget(5, "0");
  widget->SetChallengeHP(4);
  EXPECT_EQ(StoredStart(), Now());
  clock->AdvanceSeconds(30.0);
  widget->SetChallengeHP(3);
  EXPECT_EQ(StoredStart(), Now() - 30) << "a second loss keeps the running period";
}

// The purchase in the game scene, over its own lives widget.
class LivesPurchase : public LevelEndFixture {
 protected:
  // Call Stored first, since the scene's widget takes its count from the settings. The result is
  // null if another layer ended up on top.
  HPBuyDialog* Open() {
    root = EnterGameScene();
    Idle(root);
    root->PushLayer("HPBuyDialog");
    Idle(root);
    return dynamic_cast<HPBuyDialog*>(root->GetCurrentLayer());
  }
  void Stored(int lives, int coins) {
    prefs.SetInt(PrefsKeyDef::CHALLENGE_CURRENT_HP, lives);
    // A start 100 s ago is well short of a period, so no recovered life mixes with the bought
    // ones.
    prefs.SetString(PrefsKeyDef::CHALLENGEHP_START_TIME, std::to_string(TimeHelper::GetTimeNow() - 100));
    prefs.SetInt(PrefsKeyDef::COINS_NUM, coins);
  }
  int Lives() const { return prefs.GetInt(PrefsKeyDef::CHALLENGE_CURRENT_HP, -1); }
};

// The price is 50 coins: 60 - 50 leaves 10, and 3 + 5 gives 8. The cap of 5 limits recovery, not a
// purchase.
TEST_F(LivesPurchase, FiftyCoinsBuyFiveLivesBeyondTheFullCount) {
  Stored(3, 60);
  HPBuyDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  HPController* widget = HPController::Instance();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->hpText->text(), "3");
  ASSERT_TRUE(Press("Buy"));
  Idle(root);
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(Lives(), 8);
  EXPECT_EQ(Current(root), "Map") << "bought, the dialog closes";
  EXPECT_EQ(widget->hpText->text(), "8");
}

TEST_F(LivesPurchase, ShortOfCoinsNothingIsBoughtAndTheDialogStays) {
  // One coin short of the price, the closest balance that must be refused.
  Stored(3, 49);
  HPBuyDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // Earlier calls are dropped, so the records checked below come from the tap on Buy.
  JavaBridge::Clear();
  ASSERT_TRUE(Press("Buy"));
  Idle(root);
  EXPECT_EQ(Coins(), 49);
  EXPECT_EQ(Lives(), 3);
  EXPECT_TRUE(dialog->IsVisible());
  EXPECT_THAT(Statistics(), Contains("bubble_shop_enter||7|")) << "opened from the widget: no level";
  EXPECT_THAT(LastEvent("bubble_shop_enter"), HasSubstr("\"shop_entrance\":\"购买能量金币不足\""));
}

// Without a widget to take the lives the purchase cannot complete, so it takes no coins.
TEST_F(LivesPurchase, WithoutALivesWidgetNoCoinsAreTaken) {
  // The coins would suffice, which leaves the missing widget as the one reason for the refusal.
  Stored(3, 60);
  HPBuyDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // Removed at once rather than with a later frame, and only after the dialog is open, so the tap
  // finds no instance.
  world.DestroyImmediate(HPController::Instance()->gameObject());
  ASSERT_EQ(HPController::Instance(), nullptr);
  LogCapture log;
  ASSERT_TRUE(Press("Buy"));
  Idle(root);
  EXPECT_EQ(Coins(), 60);
  EXPECT_EQ(Lives(), 3);
  EXPECT_TRUE(dialog->IsVisible());
  EXPECT_TRUE(dialog->CanClickButton()) << "the dialog takes taps again";
}

}  // namespace
}  // namespace bubble::test
