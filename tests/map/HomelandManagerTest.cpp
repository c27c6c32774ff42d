// The homeland model on an injected game clock: builds that take time, skips for coins, restarts
// during a build, the Background following the components, reward tiers unlocking the characters,
// hires and their ends, the gift to players from before the homeland, and bad stored values.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/tables/HomelandData.h"
#include "core/tables/HomelandRolesData.h"
#include "map/homeland/HomelandComponent.h"
#include "map/homeland/HomelandManager.h"
#include "map/homeland/HomelandRole.h"
#include "map/homeland/HomelandTipsDialog.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/map/HomelandFixture.h"

namespace bubble {
namespace {

using test::HomelandFixture;

// Each test drives one model through public calls such as UpgradeComponent, FastBuild and
// HireRole, then checks what the model answers against what it has written to the store. Time
// passes in two ways: RunSeconds plays frames, so the model's polling can raise its events, while
// clock->Advance and Closed jump ahead. Restart swaps the model for a new one over the same store,
// so what a test still finds afterwards must have been saved. A build has to go from
// UpgradeComponent through the end of its time, or a skip, to BuildFinished before the next one
// can start.
constexpr std::int64_t kHouseLevel1Seconds = 3600;  // the shipped table's House row for level 1
constexpr int kHouseLevel1Donuts = 300;
constexpr std::int64_t kHireSeconds = 86400;        // the Hedgehog's row
constexpr std::int64_t kHedgehogCoolDown = 43200;
constexpr int kHedgehogDonuts = 200;

// Collects the shortcuts the tests share on top of the fixture's store, clock and wallet.
// References from Model() or Restart() die with the next Restart, so a test must take the new one
// and add its listeners again.
class HomelandManagerTest : public HomelandFixture {
 protected:
  /// The app closes and opens again: a new model reads the stored state.
  HomelandManager& Restart() {
    // Existing may give null when no model has been made yet, hence the check. The old object is
    // destroyed at once, because Model() must not find it and hand it back with its memory of the
    // build.
    HomelandManager* old = HomelandManager::Existing();
    if (old) world.DestroyImmediate(old->gameObject());
    HomelandManager& fresh = Model();
    StepFrames(1);  // its first frame restores the build
    return fresh;
  }
  // Puts a component at a level directly, with no price, build time or collecting. Level 0 has no
  // style, so the style is forced to 0 there whatever the caller passes.
  void SetLevel(HomelandComponent c, int level, int style = 1) { Model().SetComponentLevel(c, level, level ? style : 0); }
  // Gives null when no such dialog is open. Refusals and hire offers both appear in this dialog,
  // so a test closes one before it looks for the next.
  HomelandTipsDialog* Tips() { return dynamic_cast<HomelandTipsDialog*>(manager->GetLayer(HomelandTipsDialog::PATH)); }
  /// A character's view, as the screen's hire buttons pass it, with the table's price.
  HomelandRole& View(EmitterRole role) {
    // A reference to the slot, not a copy of the pointer, so the view created below stays in the
    // array. The role's value is the index and must lie between 0 and 2.
    auto*& view = views[static_cast<std::size_t>(role)];
    if (!view) {
      view = world.CreateObject(HomelandManager::RoleName(role))->AddComponent<HomelandRole>();
      // The role is set before Init, so the view already stands for its character when it sets
      // itself up.
      view->role = role;
      view->Init();
    }
    return *view;
  }
  // One view per character, null until first asked for, so repeated calls in a test act on the
  // same view.
  std::array<HomelandRole*, 3> views{};
};

// Follows one build from payment to collection and checks the store at each end, because the
// stored codes are what a later start has to read back.
TEST_F(HomelandManagerTest, ABuildRunsOnTheGameClockAndIsCollectedInItsStyle) {
  SetDonuts(1000);
  HomelandManager& model = Model();
  int upgraded = 0;
  model.OnBuildUpgraded.AddListener([&] { ++upgraded; });

  model.UpgradeComponent(HomelandComponent::House, 3);
  EXPECT_EQ(Donuts(), 1000 - kHouseLevel1Donuts);
  // The running build is stored as one number, component times 100 plus style: House is 2 and the
  // style is 3, so 2 * 100 + 3 = 203.
  EXPECT_EQ(Store().GetInt(PrefsKeyDef::COMPONENT_CURRENT_BUILD), 203);
  EXPECT_EQ(Store().GetString(PrefsKeyDef::COMPONENT_START_TIME), std::to_string(Now()));
  EXPECT_EQ(model.GetRemainTime(), kHouseLevel1Seconds);
  EXPECT_EQ(model.GetPartState(HomelandComponent::House), HomelandPartState::Upgrading);
  EXPECT_EQ(model.GetPartState(HomelandComponent::Pool), HomelandPartState::Idle);
  EXPECT_NE(NativeCalls().find("bubble_homeland_upgrade"), std::string::npos);

  RunSeconds(10);
  EXPECT_EQ(model.GetRemainTime(), kHouseLevel1Seconds - 10);
  // The clock takes milliseconds. After the 10 s above, this brings the elapsed time to 3595 s of
  // 3600, so three more seconds still end short of the finish and the following five cross it.
  clock->Advance((kHouseLevel1Seconds - 15) * 1000);
  RunSeconds(3);
  EXPECT_EQ(upgraded, 0);
  RunSeconds(5);
  EXPECT_EQ(model.GetPartState(HomelandComponent::House), HomelandPartState::Upgraded);
  EXPECT_EQ(upgraded, 1);
  RunSeconds(5);
  EXPECT_EQ(upgraded, 1) << "the poll stops once it has reported";

  model.BuildFinished();
  // The same packing with the level in front: level 1 in style 3 is 103. The style was chosen when
  // the build began and reaches the component only here, on collection.
  EXPECT_EQ(Store().GetInt(PrefsKeyDef::COMPONENT_LEVEL_AND_STYLE_PREFIX + std::string("House")), 103);
  EXPECT_EQ(model.GetComponentLevelAndStyle(HomelandComponent::House).style, 3);
  // Both build keys go back to zero, so a restart after collecting finds nothing to restore.
  EXPECT_EQ(Store().GetInt(PrefsKeyDef::COMPONENT_CURRENT_BUILD), 0);
  EXPECT_EQ(Store().GetString(PrefsKeyDef::COMPONENT_START_TIME), "0");
  EXPECT_EQ(model.currentBuild, HomelandComponent::None);
  EXPECT_EQ(model.upgradeCount, 1);
  EXPECT_EQ(model.GetPartState(HomelandComponent::House), HomelandPartState::Idle);
}

TEST_F(HomelandManagerTest, TheSkipPriceIsFiveCoinsForEveryStartedTenMinutesBeyondTheFreeFive) {
  // Up to 300 s costs nothing. Beyond that the price counts started blocks of 600 s over the whole
  // remaining time, without taking the free 300 s off: 601 s is one full block and one started, so
  // 2 * 5 = 10, and 3600 s is 6 * 5 = 30.
  const std::vector<std::pair<std::int64_t, int>> cases{{0, 0}, {300, 0}, {301, 5}, {600, 5}, {601, 10}, {3600, 30}};
  for (const auto& [seconds, coins] : cases) EXPECT_EQ(HomelandManager::GetFastBuildCost(seconds), coins) << seconds;
}

// The three parts share one model and one purse, so their order matters: the House must be
// collected before the Mailbox can be started.
TEST_F(HomelandManagerTest, ASkipIsFreeAtTheEndPaidBeforeAndLeavesTheBuildWhenCoinsAreShort) {
  SetDonuts(5000);
  HomelandManager& model = Model();

  // Short of coins: the build goes on unchanged and the store's entrance is noted.
  SetCoins(10);
  model.UpgradeComponent(HomelandComponent::House, 1);
  model.FastBuild();
  EXPECT_FALSE(model.FastFinish());
  EXPECT_EQ(model.GetRemainTime(), kHouseLevel1Seconds);
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(Store().GetString(PrefsKeyDef::BUBBLE_PAY_SHOP_ENTRANCE), "家园建造金币不足");

  // Paid: 30 coins for an hour left; the build is over at once and says so.
  SetCoins(100);
  model.FastBuild();
  EXPECT_EQ(Coins(), 70);
  EXPECT_TRUE(Store().GetBool(PrefsKeyDef::COMPONENT_FAST_BUILD));
  EXPECT_EQ(model.GetRemainTime(), 0);
  EXPECT_EQ(model.GetPartState(HomelandComponent::House), HomelandPartState::Upgraded);
  EXPECT_EQ(Message(), Text("Homeland_Upgrade_Speedup"));
  // Collecting also clears the stored skip flag. Left set, it would make the next build count as
  // finished from its first second.
  model.BuildFinished();
  EXPECT_FALSE(Store().GetBool(PrefsKeyDef::COMPONENT_FAST_BUILD));

  // Free with 300 s or less left, without a message.
  CloseMessage();
  model.UpgradeComponent(HomelandComponent::Mailbox, 2);
  const std::int64_t time = model.GetRemainTime();
  // Leaves exactly 300 s, the last value that is still free, so the 70 coins must stay untouched.
  Closed(time - HomelandManager::freeFastFinishTime);
  model.FastBuild();
  EXPECT_EQ(Coins(), 70);
  EXPECT_EQ(model.GetRemainTime(), 0);
  EXPECT_EQ(Message(), "");
}

// The build is restored from its stored code and start time, and time spent closed counts towards
// it.
TEST_F(HomelandManagerTest, ABuildSurvivesARestartAndStillReportsItsEnd) {
  SetDonuts(1000);
  Model().UpgradeComponent(HomelandComponent::House, 2);
  Closed(1000);

  HomelandManager& model = Restart();
  // Listeners belong to a model, so this one is added after the restart. The build still has 2600
  // s to go, so no event has been missed.
  int upgraded = 0;
  model.OnBuildUpgraded.AddListener([&] { ++upgraded; });
  EXPECT_EQ(model.currentBuild, HomelandComponent::House);
  EXPECT_EQ(model.currentStyle, 2);
  EXPECT_EQ(model.GetRemainTime(), kHouseLevel1Seconds - 1000);
  clock->Advance((kHouseLevel1Seconds - 1000) * 1000);
  RunSeconds(2);
  EXPECT_EQ(upgraded, 1);

  // Ended while closed: waiting to be collected at the next start, with the badge.
  HomelandManager& again = Restart();
  EXPECT_EQ(again.GetPartState(HomelandComponent::House), HomelandPartState::Upgraded);
  EXPECT_TRUE(again.GetHomelandTips());
  again.BuildFinished();
  EXPECT_EQ(again.GetComponentLevelAndStyle(HomelandComponent::House).level, 1);
  EXPECT_EQ(again.GetComponentLevelAndStyle(HomelandComponent::House).style, 2);
}

// A skip leaves most of the hour on the clock, so it is the stored skip flag that keeps the
// remaining time at 0 for the new model.
TEST_F(HomelandManagerTest, ASkippedBuildStaysOverAcrossARestart) {
  SetDonuts(1000);
  SetCoins(100);
  Model().UpgradeComponent(HomelandComponent::House, 1);
  Model().FastBuild();
  HomelandManager& model = Restart();
  EXPECT_TRUE(model.FastFinish());
  EXPECT_EQ(model.GetRemainTime(), 0);
  EXPECT_EQ(model.GetPartState(HomelandComponent::House), HomelandPartState::Upgraded);
}

// The player can change the device clock and the store can hold text that is no number. Either way
// the build starts over from now with its full time and no more.
TEST_F(HomelandManagerTest, AStoredStartAheadOfTheClockOrUnreadableNeverLengthensTheBuild) {
  // If the first start were believed, 50000 + 3600 = 53600 s would remain and a skip would cost
  // 450 coins instead of 30.
  for (const std::string& start : {std::to_string(Now() + 50000), std::string("12ab"), std::string("")}) {
    SCOPED_TRACE(start);
    Store().SetInt(PrefsKeyDef::COMPONENT_CURRENT_BUILD, 201);
    Store().SetString(PrefsKeyDef::COMPONENT_START_TIME, start);
    // Made anew in each round, so every bad value has to log its own warning.
    test::LogCapture log;
    HomelandManager& model = Restart();
    EXPECT_EQ(model.GetRemainTime(), kHouseLevel1Seconds);
    EXPECT_EQ(HomelandManager::GetFastBuildCost(model.GetRemainTime()), 30);
    EXPECT_EQ(Store().GetString(PrefsKeyDef::COMPONENT_START_TIME), std::to_string(Now())) << "restarted now";
    EXPECT_GE(log.Count(engine::LogLevel::Warning), 1);
    // The repaired start must count down like a normal one, not merely read well once.
    Closed(kHouseLevel1Seconds);
    EXPECT_EQ(model.GetRemainTime(), 0);
  }
  // A start moved ahead while running still leaves no more than the whole time.
  Store().SetString(PrefsKeyDef::COMPONENT_START_TIME, std::to_string(Now() + 999));
  EXPECT_EQ(Model().GetRemainTime(), kHouseLevel1Seconds);
}

// BuildFinished may be called at a wrong moment and must then change nothing: first with no build
// at all, then with a full hour left.
TEST_F(HomelandManagerTest, CollectingNeedsARunningBuildWhoseTimeIsOver) {
  HomelandManager& model = Model();
  model.BuildFinished();
  EXPECT_EQ(model.upgradeCount, 0);
  EXPECT_EQ(model.GetComponentLevel(HomelandComponent::Background), 0);
  // Even the clearing of the build key must not happen, since there was nothing to clear.
  EXPECT_FALSE(Store().ContainsKey(PrefsKeyDef::COMPONENT_CURRENT_BUILD));

  SetDonuts(1000);
  model.UpgradeComponent(HomelandComponent::House, 1);
  model.BuildFinished();
  EXPECT_EQ(model.GetComponentLevel(HomelandComponent::House), 0);
  EXPECT_EQ(model.currentBuild, HomelandComponent::House);
}

// The Background has no build of its own. Collecting a component checks whether the others have
// reached the same level too, and raises it then.
TEST_F(HomelandManagerTest, TheBackgroundRisesWhenTheLastComponentReachesItsLevelAndStopsAtTwo) {
  SetDonuts(99999);
  SetCoins(1000);
  HomelandManager& model = Model();
  // All but the House are put at level 1 directly, so collecting the House is what completes the
  // set.
  for (HomelandComponent c : kBuildableComponents)
    if (c != HomelandComponent::House) SetLevel(c, 1);
  model.UpgradeComponent(HomelandComponent::House, 1);
  model.FastBuild();
  model.BuildFinished();
  EXPECT_EQ(model.GetComponentLevel(HomelandComponent::Background), 1);

  // Trod stays at level 1 so that its build is the last one to reach 2. That build is allowed
  // because the Background already stands at 1.
  for (HomelandComponent c : kBuildableComponents)
    if (c != HomelandComponent::Trod) SetLevel(c, 2);
  model.UpgradeComponent(HomelandComponent::Trod, 3);
  model.FastBuild();
  model.BuildFinished();
  EXPECT_EQ(model.GetComponentLevel(HomelandComponent::Background), 2);
  // A further check with nothing left to gain must leave the level at 2.
  model.CheckUpgradeBackground();
  EXPECT_EQ(model.GetComponentLevelAndStyle(HomelandComponent::Background).level, 2);
  // Trod and the Background are both at 2, so the Background would not hold it back. The refusal
  // comes from the level limit.
  EXPECT_FALSE(model.CanUpgrade(HomelandComponent::Trod)) << "level 2 is the last";
}

// Each refusal has its own text, and toMap is set when donuts are short but not when a build is in
// the way.
TEST_F(HomelandManagerTest, AnUpgradeIsRefusedWhileABuildRunsWhenDonutsAreShortOrAboveTheBackground) {
  HomelandManager& model = Model();
  SetDonuts(100);
  EXPECT_FALSE(model.UpgradeEnable(HomelandComponent::House));
  EXPECT_EQ(Message(), Text("Donuts_Not_Enough"));
  EXPECT_TRUE(Tips()->toMap);

  CloseMessage();
  SetDonuts(1000);
  EXPECT_TRUE(model.UpgradeEnable(HomelandComponent::House));
  model.UpgradeComponent(HomelandComponent::House, 1);
  // 700 donuts are left and the Pool asks 240, so the running build is the reason and not the
  // price.
  EXPECT_FALSE(model.UpgradeEnable(HomelandComponent::Pool));
  EXPECT_EQ(Message(), Text("Homeland_Component_Upgrading"));
  EXPECT_FALSE(Tips()->toMap);

  // A second build never replaces the first, whose donuts are spent.
  const int donuts = Donuts();
  // StartBuild is called directly, past UpgradeEnable, to show that it keeps the rule of one build
  // at a time itself and takes no donuts when it declines.
  model.StartBuild(HomelandComponent::Pool, 10, 10, 1);
  EXPECT_EQ(model.currentBuild, HomelandComponent::House);
  EXPECT_EQ(Donuts(), donuts);

  // Level 1 above a Background at 0 waits for the Background.
  SetCoins(100);
  model.FastBuild();
  model.BuildFinished();
  model.UpgradeComponent(HomelandComponent::House, 1);
  EXPECT_EQ(model.currentBuild, HomelandComponent::None);
  EXPECT_EQ(Donuts(), donuts);
}

// The tier grows with the levels of all components together, not with one of them. In these cases
// it is the sum divided by three and rounded down: 3 gives 1, 11 gives 3 and 12 gives 4.
TEST_F(HomelandManagerTest, RewardTiersUnlockTheHedgehogAtOneAndTheDogAtFour) {
  struct Case {
    int levels[6];
    int tier;
    bool hedgehogLocked, dogLocked;
  };
  const std::vector<Case> cases{
      {{0, 0, 0, 0, 0, 0}, 0, true, true},
      {{1, 1, 1, 0, 0, 0}, 1, false, true},
      {{2, 2, 2, 2, 2, 1}, 3, false, true},
      {{2, 2, 2, 2, 2, 2}, 4, false, false},
  };
  for (const Case& c : cases) {
    // Levels are given in the order of kBuildableComponents, whose length sets the loop, so each
    // row needs one entry for every component in that list.
    for (std::size_t i = 0; i < kBuildableComponents.size(); ++i) SetLevel(kBuildableComponents[i], c.levels[i]);
    HomelandManager& model = Restart();
    EXPECT_EQ(model.RewardTier(), c.tier);
    EXPECT_EQ(model.RoleLocked(EmitterRole::Hedgehog), c.hedgehogLocked) << c.tier;
    EXPECT_EQ(model.RoleLocked(EmitterRole::Dog), c.dogLocked) << c.tier;
  }
}

// A hire has two spans counted from the same stored moment: 86400 s of use, then 43200 s of
// cooling down. The flag passed to GetRemainTime says whether the second is added, giving 129600 s
// at the start.
TEST_F(HomelandManagerTest, AHireLastsItsTimeThenFallsBackToTheFoxAndCoolsDown) {
  // Three components at level 1 make reward tier 1, which unlocks the Hedgehog.
  for (HomelandComponent c : {HomelandComponent::House, HomelandComponent::Pool, HomelandComponent::Door}) SetLevel(c, 1);
  HomelandManager& model = Restart();
  int hireable = 0;
  model.OnHedgehogHireable.AddListener([&] { ++hireable; });
  SetDonuts(500);

  model.HireRole(View(EmitterRole::Hedgehog));
  ASSERT_NE(Tips(), nullptr);
  EXPECT_TRUE(Tips()->hireRole);
  EXPECT_EQ(Donuts(), 500) << "the offer costs nothing until Hire";
  Tips()->Hire();
  EXPECT_EQ(Donuts(), 500 - kHedgehogDonuts);
  EXPECT_EQ(Store().GetString(PrefsKeyDef::ROLE_HIRE_TIME_PREFIX + std::string("Hedgehog")), std::to_string(Now()));
  EXPECT_EQ(model.GetCurrentRole(), EmitterRole::Hedgehog);
  EXPECT_EQ(model.GetRemainTime(EmitterRole::Hedgehog, false), kHireSeconds);
  EXPECT_EQ(model.GetRemainTime(EmitterRole::Hedgehog, true), kHireSeconds + kHedgehogCoolDown);

  // Choosing the Fox and back is free while the hire runs.
  model.HireRole(View(EmitterRole::Fox));
  EXPECT_EQ(model.GetCurrentRole(), EmitterRole::Fox);
  model.HireRole(View(EmitterRole::Hedgehog));
  EXPECT_EQ(model.GetCurrentRole(), EmitterRole::Hedgehog);
  EXPECT_EQ(Donuts(), 500 - kHedgehogDonuts);

  // The hire ends: the Fox sits on the launcher; reading it writes nothing.
  Closed(kHireSeconds);
  // The stored choice stays on the Hedgehog although the answer is the Fox, so the fallback is
  // worked out when asked and a mere read has no side effect.
  EXPECT_EQ(model.GetCurrentRole(), EmitterRole::Fox);
  EXPECT_EQ(Store().GetInt(PrefsKeyDef::USER_EMITTER_SKIN), static_cast<int>(EmitterRole::Hedgehog));
  EXPECT_EQ(model.GetRemainTime(EmitterRole::Hedgehog, false), 0);
  EXPECT_EQ(model.GetRemainTime(EmitterRole::Hedgehog, true), kHedgehogCoolDown);
  // The hire is over but the cool-down is not, so the poll must stay silent until both have
  // passed.
  RunSeconds(2);
  EXPECT_EQ(hireable, 0);
  Closed(kHedgehogCoolDown);
  RunSeconds(2);
  EXPECT_EQ(hireable, 1);
  EXPECT_EQ(model.GetRemainTime(EmitterRole::Hedgehog, true), 0);
}

// The donuts are checked twice, when the offer is asked for and again when it is accepted, because
// the count can change while the dialog is open.
TEST_F(HomelandManagerTest, AHireWithoutEnoughDonutsIsRefused) {
  for (HomelandComponent c : {HomelandComponent::House, HomelandComponent::Pool, HomelandComponent::Door}) SetLevel(c, 1);
  HomelandManager& model = Restart();
  SetDonuts(100);
  model.HireRole(View(EmitterRole::Hedgehog));
  EXPECT_EQ(Message(), Text("Donuts_Not_Enough"));
  CloseMessage();

  // The offer was open when the donuts were spent elsewhere.
  SetDonuts(kHedgehogDonuts);
  model.HireRole(View(EmitterRole::Hedgehog));
  SetDonuts(50);
  Tips()->Hire();
  EXPECT_FALSE(Store().ContainsKey(PrefsKeyDef::ROLE_HIRE_TIME_PREFIX + std::string("Hedgehog")));
  EXPECT_EQ(model.GetCurrentRole(), EmitterRole::Fox);
}

// The gift is 40 donuts for each unlocked level, 100 * 40 = 4000, and the level it was paid for is
// stored as the mark that it has been given.
TEST_F(HomelandManagerTest, PlayersFromBeforeTheHomelandGetFortyDonutsPerLevelOnce) {
  HomelandManager* old = HomelandManager::Existing();
  // The old model goes first, so the level and the empty purse are in place before the one that
  // pays the gift is made.
  if (old) world.DestroyImmediate(old->gameObject());
  PrefsHelper::SetMaxUnlockedLevelId(100);
  SetDonuts(0);
  Restart();
  EXPECT_EQ(Donuts(), 4000);
  EXPECT_EQ(Store().GetInt(PrefsKeyDef::HOMELAND_OLD_USERS_MAX_UNLOCKED), 100);
  // Without the stored mark this second start would bring the count to 8000.
  Restart();
  EXPECT_EQ(Donuts(), 4000);
}

TEST_F(HomelandManagerTest, TheHomelandOpensAtLevelOrderTwelve) {
  // The lock follows the highest unlocked level as it stands now: the order changes between rounds
  // with no restart. 11 and 12 are the two sides of the limit.
  for (const auto& [order, locked] : std::vector<std::pair<int, bool>>{{0, true}, {11, true}, {12, false}, {40, false}}) {
    PrefsHelper::SetMaxUnlockedLevelId(order);
    EXPECT_EQ(Model().IsLocked(), locked) << order;
  }
}

// The badge has several independent causes, so each step removes the others before it checks one.
TEST_F(HomelandManagerTest, TheBadgeShowsAFinishedBuildAnAffordableUpgradeOrAHireableCharacter) {
  HomelandManager& model = Model();
  SetDonuts(50);
  EXPECT_FALSE(model.GetHomelandTips());
  SetDonuts(100);  // the Mailbox's first level
  EXPECT_TRUE(model.GetHomelandTips());

  SetDonuts(1000);
  // 700 donuts remain, enough for other components, yet nothing can be started while a build runs,
  // so the badge must stay off.
  model.UpgradeComponent(HomelandComponent::House, 1);
  EXPECT_FALSE(model.GetHomelandTips()) << "a build runs";
  Closed(kHouseLevel1Seconds);
  EXPECT_TRUE(model.GetHomelandTips());
  model.BuildFinished();

  SetDonuts(kHedgehogDonuts);
  for (HomelandComponent c : {HomelandComponent::Pool, HomelandComponent::Door}) SetLevel(c, 1);
  HomelandManager& tier1 = Restart();
  // The House is at level 1 and the Background still at 0, so the House has to wait.
  EXPECT_FALSE(tier1.CanUpgrade(HomelandComponent::House));
  // One donut below the Hedgehog's price, so only an upgrade can light the badge here.
  SetDonuts(kHedgehogDonuts - 1);
  EXPECT_TRUE(tier1.GetHomelandTips()) << "the Mailbox at level 0 costs 100";
  // Takes away the Mailbox's cheap first level. What is left hangs on one donut: 200 pays for the
  // Hedgehog and 199 does not.
  for (HomelandComponent c : kBuildableComponents) SetLevel(c, 1);
  SetDonuts(kHedgehogDonuts);
  EXPECT_TRUE(tier1.GetHomelandTips()) << "the Hedgehog can be hired";
  SetDonuts(kHedgehogDonuts - 1);
  EXPECT_FALSE(tier1.GetHomelandTips());
}

// Broken data must cost the player nothing and stop nothing: a missing row means no build and no
// charge, and a missing unlock entry keeps the character locked.
TEST_F(HomelandManagerTest, MissingTableEntriesAndBadStoredValuesAreLoggedAndSkipped) {
  test::LogCapture log;
  HomelandData::Instance().componentDatas.clear();
  HomelandRolesData::Instance().roleUnlock.clear();
  SetDonuts(1000);
  HomelandManager& model = Model();
  model.UpgradeComponent(HomelandComponent::House, 1);
  EXPECT_EQ(Donuts(), 1000);
  EXPECT_FALSE(model.UpgradeEnable(HomelandComponent::House));
  EXPECT_FALSE(model.GetHomelandTips());
  EXPECT_TRUE(model.RoleLocked(EmitterRole::Hedgehog));

  // A build restored without its time can still be collected.
  Store().SetInt(PrefsKeyDef::COMPONENT_CURRENT_BUILD, 301);
  Store().SetString(PrefsKeyDef::COMPONENT_START_TIME, std::to_string(Now()));
  HomelandManager& restored = Restart();
  EXPECT_EQ(restored.GetPartState(HomelandComponent::Pool), HomelandPartState::Upgraded);

  // Out-of-range stored values read as the nearest sound ones.
  Store().SetInt(PrefsKeyDef::COMPONENT_LEVEL_AND_STYLE_PREFIX + std::string("Garden"), 907);
  EXPECT_EQ(restored.GetComponentLevelAndStyle(HomelandComponent::Garden).level, HomelandManager::MaxLevel);
  EXPECT_EQ(restored.GetComponentLevelAndStyle(HomelandComponent::Garden).style, HomelandManager::kStyleCount);
  // Component 9 does not exist, and a component cannot be rounded to a neighbour as a level can,
  // so the build is dropped.
  Store().SetInt(PrefsKeyDef::COMPONENT_CURRENT_BUILD, 905);
  EXPECT_EQ(Restart().currentBuild, HomelandComponent::None);
  // 7 is no character and "soon" is no time: the first reads as the Fox, the second as no hire at
  // all.
  Store().SetInt(PrefsKeyDef::USER_EMITTER_SKIN, 7);
  Store().SetString(PrefsKeyDef::ROLE_HIRE_TIME_PREFIX + std::string("Dog"), "soon");
  EXPECT_EQ(Model().GetCurrentRole(), EmitterRole::Fox);
  EXPECT_EQ(Model().GetRemainTime(EmitterRole::Dog, true), 0);
  EXPECT_GE(log.Count(engine::LogLevel::Error), 3);
}

}  // namespace
}  // namespace bubble
