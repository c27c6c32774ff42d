// The live events' entries on the map, as a player meets them on an injected clock: each entry
// shows while its event runs and hides while it is locked or over, with its one-second
// countdown; the first show of the map brings the event's announcement; the challenge and
// Christmas maps replace the world map and back; the strip names the next unlock.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/common/GameConfig.h"
#include "core/common/GameData.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/texts/LanguageHelper.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "events/ActivityCountdown.h"
#include "events/ActivityManager.h"
#include "events/challenge/ChallengeLevelActivity.h"
#include "events/item_collect/WinningStreakActivity.h"
#include "map/MapLayer.h"
#include "map/homeland/HomelandManager.h"
#include "services/JavaBridge.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "tests/core/GameSceneFixture.h"
#include "tests/fixtures/LiveEvents.h"

namespace bubble::test {
namespace {

constexpr const char* kRotationKeys[] = {PrefsKeyDef::CHALLENGE_ACTIVITY_UNLOCK, PrefsKeyDef::WINNING_STREAK_UNLOCK,
                                         PrefsKeyDef::BOSS_CHALLENGE_UNLOCK, PrefsKeyDef::ITEM_COLLECT_UNLOCK};

// Longer than the shipped table's build of the House's first level.
constexpr std::int64_t kHomelandBuildMillis = 2 * 3600 * 1000;

class LiveEventMap : public GameSceneFixture {
 protected:
  void TearDown() override {
    ResetLiveEvents();
    GameData& data = GameData::Instance();
    data.challengeLevelOrder.clear();
    data.challengeLevel = false;
    data.christmasLevel = false;
    GameConfig::christamas_version = kChristmasBuild;
    GameSceneFixture::TearDown();
  }
  /// The rotation's turn `id` began `ago` seconds ago.
  void TurnStarted(int id, std::int64_t ago) {
    for (const char* key : kRotationKeys) prefs.SetBool(key, true);
    prefs.SetBool(PrefsKeyDef::VERSION_1_3_8_40, true);
    prefs.SetInt(PrefsKeyDef::CURRENT_LIVE_ACTIVITY, id);
    engine::SettingsStore::Shared().SetString(PrefsKeyDef::CURRENT_LIVE_ACTIVITY_START_TIME,
                                              std::to_string(kStartMillis / 1000 - ago));
  }
  void TurnStartedAnHourAgo(int id) { TurnStarted(id, 3600); }
  /// The clock at 00:00 of a day.
  void ChristmasAt(int year, int month, int dayOfMonth) {
    engine::CalendarTime day;
    day.year = year;
    day.month = month;
    day.day = dayOfMonth;
    clock->SetUtcMillis(TimeHelper::GetTimeFromDate(day) * 1000);
  }
  /// The Christmas edition (from 2019-12-18) runs on the clock, and the player has unlocked it.
  void ChristmasRunning() {
    ChristmasAt(2019, 12, 20);
    PrefsHelper::SetMaxUnlockedLevelId(12);
  }
  std::string TextOf(const std::string& path) const {
    engine::GameObject* o = world.Find(path);
    engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : std::string("(none)");
  }
  MapLayer* Map() const {
    engine::GameObject* o = world.Find("/Canvas/Map");
    return o ? o->GetComponent<MapLayer>() : nullptr;
  }
  float ContentY(const char* view) const {
    engine::GameObject* o = world.Find(std::string("/Canvas/Map/") + view + "/Content");
    return o ? o->GetComponent<engine::RectTransform>()->anchoredPosition().y : -1e9f;
  }
  /// The cash-reward feature shows (the attribution answers a user type).
  static void CashFeatureShown() { JavaBridge::SetAnswer(CompanySDKInterfaces::BuySDK::kClass, "getUserType", "0"); }
  /// A shown text's lines fit its rectangle.
  void ExpectFits(const std::string& path, Language language) const {
    engine::GameObject* o = world.Find(path);
    engine::Text* text = o ? o->GetComponent<engine::Text>() : nullptr;
    if (!text || !o->activeInHierarchy() || text->text().empty()) return;
    const engine::Rect box = text->rectTransform()->rect();
    for (const engine::Text::Line& line : text->Layout(box.width))
      EXPECT_LE(line.width, box.width) << path << " \"" << text->text() << "\" in language " << static_cast<int>(language);
    EXPECT_LE(text->preferredHeight(), box.height) << path << " \"" << text->text() << "\" in language "
                                                   << static_cast<int>(language);
  }
  /// The map refreshes its entries as a switch of map kind does (no pop-ups).
  void Refresh() {
    ActivityManager::InitActivity();
    Map()->InitActivities(true);
  }
  const bool kChristmasBuild = GameConfig::christamas_version;
};

// Each rotation event's entry: hidden while the events are locked, shown while its turn runs,
// hidden once the turn is over (whatever opens next).
TEST_F(LiveEventMap, EachEventsEntryFollowsItsTurnOnTheClock) {
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  struct Case {
    int id;
    const char* entry;
  };
  for (const Case c : {Case{0, "Collect"}, Case{1, "Winning"}, Case{2, "Challenge"}, Case{3, "Boss"}}) {
    SCOPED_TRACE(c.entry);
    const std::string entry = std::string("/Canvas/Map/") + c.entry;
    for (const char* key : kRotationKeys) prefs.SetBool(key, false);
    ResetLiveEvents();
    Refresh();
    EXPECT_FALSE(Active(entry.c_str())) << "locked";
    TurnStartedAnHourAgo(c.id);
    ResetLiveEvents();
    Refresh();
    EXPECT_TRUE(Active(entry.c_str())) << "open";
    const ActivityBase& event = *ActivityManager::activities().at(static_cast<std::size_t>(c.id));
    TurnStarted(c.id, event.GetDuration() + 60);
    ResetLiveEvents();
    Refresh();
    EXPECT_FALSE(Active(entry.c_str())) << "over";
  }
}

// The challenge entry counts the turn down every second and, like every countdown of the map,
// stops at 00:00:00.
TEST_F(LiveEventMap, TheCountdownsTickEverySecondAndAllStopAtZero) {
  TurnStartedAnHourAgo(2);
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  ASSERT_EQ(Current(root), "ChallengeTipDialog") << "the announcement comes by itself at the first show";
  ASSERT_TRUE(Tap("/Canvas/ChallengeTipDialog/Panel/Exit"));
  Idle(root);
  ASSERT_TRUE(Active("/Canvas/Map/Challenge"));
  EXPECT_EQ(TextOf("/Canvas/Map/Challenge/Label"), "Challenge");
  const std::string before = TextOf("/Canvas/Map/Challenge/Timer");
  Seconds(1.0);
  EXPECT_NE(TextOf("/Canvas/Map/Challenge/Timer"), before);
  EXPECT_THAT(before, ::testing::MatchesRegex("7[01]:[0-5][0-9]:[0-5][0-9]"));

  MapLayer* map = Map();
  map->remainTime = map->activityBaseRemainTime = map->christmasRemainTime = 1;
  for (int tick = 0; tick < 3; ++tick) {
    map->ShowCountDown();
    map->ActivityBaseTimerCountDown();
    map->ChristmasTimerCountDown();
  }
  for (const char* timer : {"GoldenEgg/Timer", "StarRank/Running/Timer", "Challenge/Timer", "Boss/Timer", "Christmas/Timer"})
    EXPECT_EQ(TextOf(std::string("/Canvas/Map/") + timer), "00:00:00") << timer;
}

// The first show brings the streak's screen once; its entry opens it again.
TEST_F(LiveEventMap, TheStreakShowsByItselfOnceAndFromItsEntry) {
  TurnStartedAnHourAgo(1);
  WinningStreakActivity::Instance().winningStreakLevel = 2;
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  ASSERT_EQ(Current(root), "WinningStreakDialog");
  EXPECT_EQ(TextOf("/Canvas/WinningStreakDialog/Panel/Time"), "Ends in <color=#fe7918>71:00:00</color> ");
  ASSERT_TRUE(Tap("/Canvas/WinningStreakDialog/Panel/Exit"));
  Idle(root);
  ASSERT_EQ(Current(root), "Map");
  ASSERT_TRUE(Active("/Canvas/Map/Winning"));
  EXPECT_EQ(TextOf("/Canvas/Map/Winning/Label"), "Streak");
  ASSERT_TRUE(Tap("/Canvas/Map/Winning"));
  Idle(root);
  EXPECT_EQ(Current(root), "WinningStreakDialog");
}

// "Go" of the announcement leads onto the challenge map, centred on the edition's first level,
// whose node opens the level; the button leads back to the world map.
TEST_F(LiveEventMap, TheChallengeAnnouncementLeadsOntoTheChallengeMapAndBack) {
  TurnStartedAnHourAgo(2);
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  ASSERT_EQ(Current(root), "ChallengeTipDialog");
  EXPECT_EQ(TextOf("/Canvas/ChallengeTipDialog/Panel/Time"), "Ends in <color=#fe7918>71H 00M 00S</color> ");
  ASSERT_TRUE(Tap("/Canvas/ChallengeTipDialog/Panel/Go"));
  Idle(root);
  ASSERT_EQ(Current(root), "Map");
  EXPECT_TRUE(GameData::Instance().challengeLevel);
  EXPECT_TRUE(Active("/Canvas/Map/ChallengeMap"));
  EXPECT_FALSE(Active("/Canvas/Map/WorldMap"));
  EXPECT_FLOAT_EQ(ContentY("ChallengeMap"), 528.f) << "the first node sits at the centring height";
  EXPECT_EQ(TextOf("/Canvas/Map/Challenge/Label"), "Back");
  ASSERT_TRUE(Active("/Canvas/Map/ChallengeMap/Content/Level_10000"));
  EXPECT_EQ(TextOf("/Canvas/Map/ChallengeMap/Content/Level_10014/Number"), "15");

  ASSERT_TRUE(Tap("/Canvas/Map/ChallengeMap/Content/Level_10000"));
  Idle(root);
  ASSERT_EQ(Current(root), "GetInGameDialog");
  EXPECT_EQ(PrefsHelper::Instance().GetCurrentLevelId(), ChallengeLevelActivity::ChallengeLevelStartID);
  ASSERT_TRUE(Tap("Start"));
  ASSERT_TRUE(FramesUntil([this] { return Board() && Board()->emitter()->HasControl(); }, 60 * 15))
      << "the challenge level plays";
}

// Normal -> challenge -> normal -> Christmas -> challenge -> normal: one map at a time, each
// event map centred on its newest level, the entries that belong to the world map hidden on the
// event maps, and no pop-up queued by a switch.
TEST_F(LiveEventMap, TheMapSwitchesBetweenTheWorldAndTheEventMapsOneAtATime) {
  GameConfig::christamas_version = true;
  TurnStartedAnHourAgo(2);
  ChristmasRunning();
  prefs.SetBool(PrefsKeyDef::CHRISTMAS_SHOW_TIPS, true);
  prefs.SetInt(PrefsKeyDef::MAX_CHRISTMAS_UNLOCKED_LEVEL_ID, 20003);
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  ASSERT_EQ(Current(root), "ChallengeTipDialog");
  ASSERT_TRUE(Tap("/Canvas/ChallengeTipDialog/Panel/Exit"));
  Idle(root);
  ASSERT_EQ(Current(root), "Map");
  // Past the edition's last level (the new edition was chosen at the map's show).
  prefs.SetInt(PrefsKeyDef::MAX_CHALLENGE_UNLOCKED_LEVEL_ID, 10020);
  GameData& data = GameData::Instance();
  const auto shown = [this] {
    return std::string(Active("/Canvas/Map/WorldMap") ? "W" : "") + (Active("/Canvas/Map/ChallengeMap") ? "C" : "") +
           (Active("/Canvas/Map/ChristmasMap") ? "X" : "");
  };
  ASSERT_EQ(shown(), "W");
  ASSERT_TRUE(Active("/Canvas/Map/Christmas"));
  EXPECT_EQ(TextOf("/Canvas/Map/Christmas/Label"), "Christmas");

  ASSERT_TRUE(Tap("/Canvas/Map/Challenge"));
  Idle(root);
  EXPECT_EQ(shown(), "C");
  EXPECT_TRUE(data.challengeLevel);
  EXPECT_FLOAT_EQ(ContentY("ChallengeMap"), 415.f - 1725.f) << "beyond the last level: centred on the last node";
  EXPECT_FALSE(Active("/Canvas/Map/Christmas")) << "no Christmas entry on the challenge map";
  EXPECT_FALSE(Active("/Canvas/Map/Top"));
  EXPECT_EQ(Current(root), "Map") << "a switch queues no pop-up";

  ASSERT_TRUE(Tap("/Canvas/Map/Challenge"));
  Idle(root);
  EXPECT_EQ(shown(), "W");
  EXPECT_FALSE(data.challengeLevel);
  EXPECT_TRUE(Active("/Canvas/Map/Top"));

  ASSERT_TRUE(Tap("/Canvas/Map/Christmas"));
  Idle(root);
  EXPECT_EQ(shown(), "X");
  EXPECT_TRUE(data.christmasLevel);
  EXPECT_FLOAT_EQ(ContentY("ChristmasMap"), 415.f - (-111.f)) << "centred on the fourth node";
  EXPECT_EQ(TextOf("/Canvas/Map/Christmas/Label"), "Back");
  EXPECT_TRUE(Active("/Canvas/Map/ChristmasRank"));
  EXPECT_TRUE(Active("/Canvas/Map/ChristmasStore"));
  EXPECT_FALSE(Active("/Canvas/Map/Challenge"));
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::CHRISTMAS_SHOW_HELP), TimeHelper::GetDateNow()) << "the help's day is kept";

  // Showing the challenge map from the Christmas map leaves the Christmas map.
  Map()->ShowChallengeMap(true, 1);
  EXPECT_EQ(shown(), "C");
  EXPECT_TRUE(data.challengeLevel);
  EXPECT_FALSE(data.christmasLevel);
  Map()->ShowChallengeMap(false, 2);
  EXPECT_EQ(shown(), "W");
  EXPECT_FALSE(data.challengeLevel || data.christmasLevel);
}

// The strip names the first event that unlocks above the newest level, with its picture, and
// hides after a while; with nothing left to unlock, and on the challenge map, it stays hidden.
TEST_F(LiveEventMap, ThePreviewNamesTheNextUnlock) {
  PrefsHelper::SetMaxUnlockedLevelId(5);
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  ASSERT_TRUE(Active("/Canvas/Map/Preview"));
  EXPECT_EQ(TextOf("/Canvas/Map/Preview/Text"), "Unlocks at level 6");
  EXPECT_TRUE(Active("/Canvas/Map/Preview/Items/Item_1"));
  EXPECT_FALSE(Active("/Canvas/Map/Preview/Items/Item_0"));
  Seconds(5.0);
  EXPECT_FALSE(Active("/Canvas/Map/Preview")) << "the strip hides after its show";

  PrefsHelper::SetMaxUnlockedLevelId(40);
  Map()->InitActivityPreview();
  EXPECT_FALSE(Active("/Canvas/Map/Preview")) << "nothing left to unlock";
  PrefsHelper::SetMaxUnlockedLevelId(2);
  Map()->ShowChallengeMap(true, 2);
  EXPECT_FALSE(Active("/Canvas/Map/Preview")) << "not on the challenge map";
}

// The homeland's entry: the notice glow, the badge and the lively clip while the homeland has
// something to do (here an affordable upgrade, or a build that has just finished while the map
// shows), the normal glow and the calm clip otherwise, and a grey button with no news while it
// is locked.
TEST_F(LiveEventMap, TheHomelandEntryGlowsAndMovesWhileTheHomelandHasNews) {
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  MapLayer* map = Map();
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->homelandAnim.get(), nullptr) << "the entry's animation file loads";
  const auto expectNews = [&](bool news) {
    EXPECT_EQ(Active("/Canvas/Map/Homeland/Tips"), news);
    EXPECT_EQ(Active("/Canvas/Map/Homeland/NoticeGrow"), news);
    EXPECT_EQ(Active("/Canvas/Map/Homeland/NormalGrow"), !news);
    EXPECT_EQ(map->homelandAnim->currentStateName(), news ? "Homeland" : "Homeland_normal");
  };
  struct Case {
    int order, donuts;
    bool locked, news;
  };
  for (const Case c : {Case{5, 1000, true, false}, Case{20, 0, false, false}, Case{20, 100, false, true},
                       Case{20, 0, false, false}}) {
    SCOPED_TRACE(std::to_string(c.order) + " with " + std::to_string(c.donuts) + " donuts");
    PrefsHelper::SetMaxUnlockedLevelId(c.order);
    prefs.SetInt(PrefsKeyDef::DONUTS_COUNT, c.donuts);
    Refresh();
    expectNews(c.news);
    EXPECT_EQ(world.Find("/Canvas/Map/Homeland/Icon")->GetComponent<engine::Image>()->gray(), c.locked);
  }
  // The lively clip moves the picture, not the button (which slides with the map's scrolling).
  prefs.SetInt(PrefsKeyDef::DONUTS_COUNT, 100);
  Refresh();
  Seconds(0.2);
  EXPECT_GT(world.Find("/Canvas/Map/Homeland/Icon")->localScale().x, 1.05f);
  EXPECT_EQ(world.Find("/Canvas/Map/Homeland")->localScale().x, 1.f);

  // A build runs (no news); when it finishes while the map shows, the entry follows at once.
  prefs.SetInt(PrefsKeyDef::DONUTS_COUNT, 1000);
  HomelandManager::Instance().UpgradeComponent(HomelandComponent::House, 1);
  Refresh();
  expectNews(false);
  clock->Advance(kHomelandBuildMillis);
  Seconds(1.5);
  expectNews(true);
}

// The Christmas entry, only in the Christmas build: hidden while the event is locked, shown with
// its countdown while the edition runs, hidden once it is over, when the end reward that waits
// is offered once.
TEST_F(LiveEventMap, TheChristmasEntryFollowsItsEditionInTheChristmasBuild) {
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  MapLayer* map = Map();
  GameConfig::christamas_version = true;
  PrefsHelper::SetMaxUnlockedLevelId(5);
  ChristmasAt(2019, 12, 20);
  Refresh();
  EXPECT_FALSE(Active("/Canvas/Map/Christmas")) << "locked below level 10";
  PrefsHelper::SetMaxUnlockedLevelId(12);
  GameConfig::christamas_version = false;
  Refresh();
  EXPECT_FALSE(Active("/Canvas/Map/Christmas")) << "not in a build without Christmas";
  GameConfig::christamas_version = true;
  Refresh();
  ASSERT_TRUE(Active("/Canvas/Map/Christmas")) << "open";
  EXPECT_EQ(TextOf("/Canvas/Map/Christmas/Timer"), ActivityCountdown::FormatTime(map->christmasRemainTime + 1,
                                                                                  ActivityCountdown::Format::Map));
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::CHRISTMAS_REWARD_FLAG)) << "the edition's end reward is due";
  ChristmasAt(2020, 1, 2);
  Refresh();
  EXPECT_FALSE(Active("/Canvas/Map/Christmas")) << "over";
  EXPECT_FALSE(map->showReward) << "the end reward was offered";
}

// A finished challenge edition reports its best level once; the chests of the 5th, 10th and 15th
// levels show while their rewards wait.
TEST_F(LiveEventMap, TheChallengeEntryReportsAFinishedEditionOnceAndShowsItsChests) {
  TurnStartedAnHourAgo(2);
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  // After the new edition cleared its rewards, the 10th level's was taken.
  prefs.SetBool(std::string(PrefsKeyDef::LEVEL_REWARDGET_PREFIX) + "10009", true);
  Refresh();
  EXPECT_TRUE(Active("/Canvas/Map/Challenge/Chest_0"));
  EXPECT_FALSE(Active("/Canvas/Map/Challenge/Chest_1")) << "the 10th level's reward was taken";
  EXPECT_TRUE(Active("/Canvas/Map/Challenge/Chest_2"));

  const int edition = prefs.GetInt(PrefsKeyDef::CHALLENGE_ACTIVITY_COUNT, -1);
  ASSERT_GE(edition, 0) << "the open turn counted an edition";
  prefs.SetInt(PrefsKeyDef::MAX_CHALLENGE_UNLOCKED_LEVEL_ID, 10006);
  const auto reports = [] {
    int n = 0;
    for (const JavaBridge::Call& call : JavaBridge::Calls())
      if (std::find(call.args.begin(), call.args.end(), "bubble_challenge_maxlevel") != call.args.end() &&
          std::find(call.args.begin(), call.args.end(), "10007") != call.args.end())
        ++n;
    return n;
  };
  JavaBridge::Clear();
  const ActivityBase& challenge = ChallengeLevelActivity::Instance();
  TurnStarted(2, challenge.GetDuration() + 60);
  ResetLiveEvents();
  Refresh();
  EXPECT_FALSE(Active("/Canvas/Map/Challenge"));
  Refresh();
  EXPECT_EQ(reports(), 1) << "the best level of the edition, once";
}

// Before the golden egg ever opened, the cash-reward feature shows its teaser, without a pop-up;
// without the feature the entry stays hidden.
TEST_F(LiveEventMap, TheGoldenEggTeasesBeforeItOpens) {
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  EXPECT_FALSE(Active("/Canvas/Map/GoldenEgg"));
  CashFeatureShown();
  Refresh();
  ASSERT_TRUE(Active("/Canvas/Map/GoldenEgg"));
  EXPECT_TRUE(Active("/Canvas/Map/GoldenEgg/Teaser"));
  EXPECT_FALSE(Active("/Canvas/Map/GoldenEgg/Open"));
  EXPECT_EQ(TextOf("/Canvas/Map/GoldenEgg/Teaser/Text"), "Golden Eggs unlock soon!");
  Map()->ShowChallengeMap(true, 2);
  EXPECT_FALSE(Active("/Canvas/Map/GoldenEgg")) << "the world map's entry";
}

// The entries' captions and countdowns fit their buttons in every language, the longest
// countdown included (the winning streak's caption once ran out of its button).
TEST_F(LiveEventMap, EveryEntrysCaptionFitsItsButton) {
  GameConfig::christamas_version = true;
  CashFeatureShown();
  TurnStartedAnHourAgo(1);
  ChristmasRunning();
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  MapLayer* map = Map();
  for (Language language : {Language::English, Language::German, Language::Portuguese}) {
    LanguageHelper::SetCurrentLanguage(language);
    for (bool christmasMap : {false, true}) {
      SCOPED_TRACE(christmasMap ? "Christmas map" : "world map");
      GameData::Instance().christmasLevel = christmasMap;
      map->InitActivities(true);
      map->activityBaseRemainTime = map->remainTime = map->christmasRemainTime = 100 * 3600 - 1;
      map->ShowCountDown();
      map->ActivityBaseTimerCountDown();
      map->ChristmasTimerCountDown();
      for (const char* entry : {"GoldenEgg", "Challenge", "Winning", "Collect", "Boss", "StarRank", "Christmas", "PowerBall",
                                "ChristmasRank", "ChristmasStore"})
        for (const char* part : {"Label", "Timer"}) ExpectFits(std::string("/Canvas/Map/") + entry + "/" + part, language);
      ExpectFits("/Canvas/Map/GoldenEgg/Teaser/Text", language);
    }
  }
  GameData::Instance().christmasLevel = false;
  LanguageHelper::SetCurrentLanguage(Language::English);
}

// The shipped discount runs two days in every seven from 2024-01-01; 2024-03-11 is a first day.
TEST_F(LiveEventMap, TheDiscountShowsByItselfOnceAndStaysOnTheMapWhileItRuns) {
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
  ASSERT_TRUE(Tap("/Canvas/Map/TimedOffer"));
  Idle(root);
  ASSERT_EQ(Current(root), "DiscountDialog");
  ASSERT_TRUE(Tap("/Canvas/DiscountDialog/Panel/Exit"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map") << "shown by itself once per start of the app";
}

// "Go" leads on to the skill-bubble screen, as the map's next pop-up, while the discount is the
// current offer; with another offer current it only closes.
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
  for (const JavaBridge::Call& call : JavaBridge::Calls())
    for (const std::string& arg : call.args) entered = entered || arg == "bubble_discount_enter";
  EXPECT_TRUE(entered) << "the way in is reported";
  ASSERT_TRUE(Tap("/Canvas/SkillBubbleDialog/Panel/Exit"));
  Idle(root);
  ASSERT_EQ(Current(root), "Map");

  // Opened from its map entry, with no other pop-up waiting, "Go" still leads on.
  ASSERT_TRUE(Tap("/Canvas/Map/TimedOffer"));
  Idle(root);
  ASSERT_EQ(Current(root), "DiscountDialog");
  ASSERT_TRUE(Tap("/Canvas/DiscountDialog/Panel/Go"));
  Idle(root);
  EXPECT_EQ(Current(root), "SkillBubbleDialog");
  ASSERT_TRUE(Tap("/Canvas/SkillBubbleDialog/Panel/Exit"));
  Idle(root);
  ASSERT_EQ(Current(root), "Map");

  root->PushLayer("DiscountDialog");
  Idle(root);
  GameData::Instance().currentActivityID = 2;
  ASSERT_TRUE(Tap("/Canvas/DiscountDialog/Panel/Go"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
}

}  // namespace
}  // namespace bubble::test
