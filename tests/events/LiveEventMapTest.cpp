// The running live event on the map, as a player meets it: its entry with the event's name and
// the time left counted down every second, its screen from a tap, and the challenge levels'
// announcement leading into the edition's next level.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/common/GameData.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Text.h"
#include "events/ActivityManager.h"
#include "events/LiveEventMapEntry.h"
#include "events/challenge/ChallengeLevelActivity.h"
#include "events/item_collect/WinningStreakActivity.h"
#include "tests/core/GameSceneFixture.h"
#include "tests/fixtures/LiveEvents.h"

namespace bubble::test {
namespace {

// Plays live events on the map scene through taps and visible texts. A test writes the rotation's
// state or moves the clock before EnterGameScene, since the map reads it on entry. After a tap it
// lets the scene settle with Idle, then checks the current layer and its labels. The prefs, the
// clock and the GameData singleton are shared with the running game, so a test can also steer an
// open screen by changing them.
class LiveEventMap : public GameSceneFixture {
 protected:
  // Clears the events and the chosen challenge order while the scene still stands, then lets the
  // base fixture take it down. A leftover order would make the later check for a freshly chosen
  // edition meaningless.
  void TearDown() override {
    ResetLiveEvents();
    GameData::Instance().challengeLevelOrder.clear();
    GameSceneFixture::TearDown();
  }
  /// The rotation's turn `id` began an hour ago.
  void TurnStartedAnHourAgo(int id) {
    // All four events are unlocked, so the id alone decides which one runs: 1 is the winning
    // streak, 2 the challenge levels.
    for (const char* key : {PrefsKeyDef::CHALLENGE_ACTIVITY_UNLOCK, PrefsKeyDef::WINNING_STREAK_UNLOCK,
                            PrefsKeyDef::BOSS_CHALLENGE_UNLOCK, PrefsKeyDef::ITEM_COLLECT_UNLOCK})
      prefs.SetBool(key, true);
    prefs.SetBool(PrefsKeyDef::VERSION_1_3_8_40, true);
    prefs.SetInt(PrefsKeyDef::CURRENT_LIVE_ACTIVITY, id);
    // The start is stored as text in seconds, so the milliseconds are divided by 1000 before the
    // hour is taken off. An hour into a 72-hour turn leaves the 71:00:00 that the tests expect.
    engine::SettingsStore::Shared().SetString(PrefsKeyDef::CURRENT_LIVE_ACTIVITY_START_TIME,
                                              std::to_string(kStartMillis / 1000 - 3600));
  }
  // A missing object or text component gives "(none)", so a wrong path fails as a readable
  // mismatch, not as a null access, and differs from an empty label.
  std::string TextOf(const char* path) const {
    engine::GameObject* o = world.Find(path);
    engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : std::string("(none)");
  }
  static constexpr const char* kCaption = "/Canvas/Map/LiveEvent/Label";
};

// The caption loses one second per second played: 71:00:00, then 70:59:59, then 70:59:57 after two
// more.
TEST_F(LiveEventMap, TheRunningEventShowsItsCountdownAndOpensItsScreen) {
  TurnStartedAnHourAgo(1);
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  ASSERT_TRUE(Active("/Canvas/Map/LiveEvent"));
  EXPECT_EQ(TextOf(kCaption), "Winning Streak 71:00:00");
  Seconds(1.0);
  EXPECT_EQ(TextOf(kCaption), "Winning Streak 70:59:59");
  Seconds(2.0);
  EXPECT_EQ(TextOf(kCaption), "Winning Streak 70:59:57");

  // Set before the tap, so that the screen finds stage 2 when it opens and can place its marker.
  WinningStreakActivity::Instance().winningStreakLevel = 2;
  ASSERT_TRUE(Tap("/Canvas/Map/LiveEvent"));
  Idle(root);
  ASSERT_EQ(Current(root), "WinningStreakDialog");
  EXPECT_EQ(TextOf("/Canvas/WinningStreakDialog/Panel/Title"), "Winning Streak");
  // The screen reads the time left from the game clock, which the test keeps still.
  EXPECT_EQ(TextOf("/Canvas/WinningStreakDialog/Panel/Time"), "Ends in <color=#fe7918>71:00:00</color> ");
  EXPECT_TRUE(Active("/Canvas/WinningStreakDialog/Panel/Marker")) << "the second stage is marked";
  ASSERT_TRUE(Tap("/Canvas/WinningStreakDialog/Panel/Exit"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
}

// No turn is written here, so the map must come up with neither an entry nor a current activity.
TEST_F(LiveEventMap, NoEntryShowsBeforeTheEventsUnlock) {
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  EXPECT_FALSE(Active("/Canvas/Map/LiveEvent"));
  EXPECT_EQ(ActivityManager::currentActivity, ActivityManager::kNoActivity);
}

// Follows the whole way in: map entry, announcement, start dialog, board. "Go" has to select the
// edition's first level before the start dialog shows, as the current level id proves.
TEST_F(LiveEventMap, TheChallengeAnnouncementLeadsToTheEditionsNextLevel) {
  TurnStartedAnHourAgo(2);
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  ASSERT_TRUE(Active("/Canvas/Map/LiveEvent"));
  EXPECT_EQ(TextOf(kCaption), "Challenge Levels 71:00:00");
  ASSERT_FALSE(GameData::Instance().challengeLevelOrder.empty()) << "the edition was chosen at the map's refresh";
  ASSERT_TRUE(Tap("/Canvas/Map/LiveEvent"));
  Idle(root);
  ASSERT_EQ(Current(root), "ChallengeTipDialog");
  EXPECT_EQ(TextOf("/Canvas/ChallengeTipDialog/Panel/Time"), "Ends in <color=#fe7918>71H 00M 00S</color> ");
  ASSERT_TRUE(Tap("/Canvas/ChallengeTipDialog/Panel/Go"));
  Idle(root);
  ASSERT_EQ(Current(root), "GetInGameDialog");
  EXPECT_EQ(PrefsHelper::Instance().GetCurrentLevelId(), ChallengeLevelActivity::ChallengeLevelStartID);
  ASSERT_TRUE(Tap("Start"));
  // The board appears some frames after the tap, so it is tested for null first; the wait gives up
  // after 900 frames.
  ASSERT_TRUE(FramesUntil([this] { return Board() && Board()->emitter()->HasControl(); }, 60 * 15))
      << "the challenge level plays";
}

// The shipped discount runs two days in every seven from 2024-01-01; 2024-03-11 is a first day.
TEST_F(LiveEventMap, TheDiscountShowsByItselfOnceAndStaysOnTheMapWhileItRuns) {
  // The fixture starts at noon on 2024-03-10, so 13 hours lead to 01:00 the next day. That day is
  // 70 days, exactly ten weeks, after 2024-01-01; one hour of the 48 is gone and 47 remain.
  clock->SetUtcMillis(kStartMillis + 13 * 3600 * 1000);  // 2024-03-11 01:00
  PrefsHelper::SetMaxUnlockedLevelId(10);
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  ASSERT_EQ(Current(root), "DiscountDialog");
  EXPECT_EQ(TextOf("/Canvas/DiscountDialog/Panel/Time"), "Ends in <color=#fe7918>47H 00M 00S</color> ");
  EXPECT_EQ(GameData::Instance().currentActivityID, 1);
  ASSERT_TRUE(Tap("/Canvas/DiscountDialog/Panel/Exit"));
  Idle(root);
  ASSERT_EQ(Current(root), "Map");
  ASSERT_TRUE(Active("/Canvas/Map/TimedOffer"));
  EXPECT_EQ(TextOf("/Canvas/Map/TimedOffer/Label"), "Special Offer 47:00:00");
  // Opening the offer by hand still works after it has shown itself; closing it again must end on
  // the map, not in another automatic showing.
  ASSERT_TRUE(Tap("/Canvas/Map/TimedOffer"));
  Idle(root);
  ASSERT_EQ(Current(root), "DiscountDialog");
  ASSERT_TRUE(Tap("/Canvas/DiscountDialog/Panel/Exit"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map") << "shown by itself once per start of the app";
}

// "Go" leads on to the skill-bubble screen while the discount is the current offer; with another
// offer current it only closes.
TEST_F(LiveEventMap, TheDiscountsGoOpensTheSkillScreenOnlyForTheDiscount) {
  clock->SetUtcMillis(kStartMillis + 13 * 3600 * 1000);  // 2024-03-11 01:00, the discount runs
  PrefsHelper::SetMaxUnlockedLevelId(10);
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  ASSERT_EQ(Current(root), "DiscountDialog");
  ASSERT_TRUE(Tap("/Canvas/DiscountDialog/Panel/Go"));
  Idle(root);
  EXPECT_EQ(Current(root), "SkillBubbleDialog");
  bool entered = false;
  // Searches the arguments of every recorded bridge call for the event's name, so the check does
  // not depend on which call or position carries it.
  for (const JavaBridge::Call& call : JavaBridge::Calls())
    for (const std::string& arg : call.args) entered = entered || arg == "bubble_discount_enter";
  EXPECT_TRUE(entered) << "the way in is reported";
  ASSERT_TRUE(Tap("/Canvas/SkillBubbleDialog/Panel/Exit"));
  Idle(root);
  ASSERT_EQ(Current(root), "Map");

  // The dialog no longer comes up by itself, so it is pushed directly.
  root->PushLayer("DiscountDialog");
  Idle(root);
  // Changed while the dialog is already open: "Go" must follow the offer current at the tap, not
  // the one at opening.
  GameData::Instance().currentActivityID = 2;
  ASSERT_TRUE(Tap("/Canvas/DiscountDialog/Panel/Go"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
}

}  // namespace
}  // namespace bubble::test
