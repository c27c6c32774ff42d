// The map layer's entries of the live events and of the homeland: each time the map shows or
// switches map kind, every entry asks its event whether it is open and how long it has left,
// shows or hides itself on the map kinds where it belongs, starts its one-second countdown and
// queues the event's announcement, first look or end reward. The events open their screens
// through their map slots (ActivityMapSlots); a screen an event does not have yet opens nothing
// when queued and says "coming soon" when its entry is tapped.

#include <algorithm>
#include <string>

#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "core/common/GameConfig.h"
#include "core/common/GameData.h"
#include "core/common/KV.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/ChristmasLevelData.h"
#include "core/tables/UnlockTipData.h"
#include "core/texts/LanguageHelper.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "economy/RewardDialog.h"
#include "events/ActivityCountdown.h"
#include "events/ActivityMapSlots.h"
#include "events/StarRankListController.h"
#include "events/item_collect/ItemCollectActivity.h"
#include "events/boss/BossChallengeActivity.h"
#include "events/challenge/ChallengeLevelActivity.h"
#include "events/christmas/ChristmasActivity.h"
#include "events/golden_egg/GoldenEggActivity.h"
#include "events/item_collect/WinningStreakActivity.h"
#include "events/power_ball/PowerBallActivity.h"
#include "events/power_ball/PowerBallPanel.h"
#include "events/star_rank/StarRankActivity.h"
#include "map/MapLayer.h"
#include "map/homeland/HomelandGuide.h"
#include "map/homeland/HomelandManager.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/analytics/GameSensorsEvent.h"
#include "services/sdk/ABTestRemoteConfig.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "services/sdk/WagmoorHelper.h"
#include "ui/widgets/TextLocalizer.h"
#include "ui/widgets/TwoImageButton.h"

namespace bubble {
namespace {

using Screen = ActivityMapSlots::Screen;

constexpr const char* kHomelandButtonKey = "Homeland_btn_Enter";
constexpr const char* kComingSoonKey = "Map_btn_Under_construction";
constexpr const char* kPreviewKey = "UnlockTips_Level";
// The keys are looked up exactly as spelt here, so a change of spelling has to be made in the
// language texts as well.
constexpr const char* kGoldenEggOpenKey = "GodenEggs_btn";
constexpr const char* kGoldenEggTeaserKey = "GodenEggs_Unlock";
constexpr const char* kBossKey = "Boss_btn_Demon";
constexpr const char* kLeagueRankKey = "Tournament_Rank";
constexpr const char* kLeagueRewardKey = "Scorpions_Reward";
// The two show_time values EventShow reports: this one for a dialog that came from the queue by
// itself, the next for a tap on the entry. They are data for the analytics, not texts for the
// player.
constexpr const char* kAutoPopUp = "主动弹出";
constexpr const char* kFromEntry = "主界面入口";
constexpr double kNoticeSeconds = 2.0;
// The strip naming the next unlock stays this long, then hides.
constexpr double kPreviewSeconds = 4.0;
// Timer names are what ties an Invoke to its CancelInvoke and IsInvoking, so each must stay unique
// within the layer. Two timers under one name would cancel each other or keep each other from
// starting.
constexpr const char* kPreviewTimer = "MapPreview";
// The three one-second countdowns.
constexpr const char* kCountDown = "MapCountDown";
constexpr const char* kActivityBaseCountDown = "MapActivityBaseCountDown";
constexpr const char* kChristmasCountDown = "MapChristmasCountDown";
constexpr double kTick = 1.0;
// The rewards of the 5th, 10th and 15th challenge levels.
constexpr int kChestEvery = 5;
// The power ball unlocks from this highest unlocked level on.
constexpr int kPowerBallUnlockOrder = 20;

// An unassigned or expired handle is skipped, so callers can pass optional scene objects without
// checking them first.
void Show(const engine::Handle<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* object = o.get()) object->SetActive(shown);
}

// For text that is already final, such as a formatted time, whereas TextLocalizer::Apply takes a
// key. The current language's font is set here along with the text. A null text is ignored.
void SetShownText(engine::Text* text, const std::string& value) {
  if (!text) return;
  TextLocalizer localized(*text);
  localized.SetFont(LanguageHelper::CurrentFont());
  localized.SetText(value);
}

// A key without a text gives an empty string, so callers always have something to show.
std::string LanguageText(const char* key) { return LanguageHelper::TryGetLanguageText(key).value_or(""); }

// The entry's caption, the text of `key`.
void ShowCaption(const engine::Handle<engine::GameObject>& button, const std::string& key) {
  // The caption is looked up in three steps, button, child named "Label", then its Text, and each
  // may be missing. An entry without a label just keeps no caption.
  engine::GameObject* b = button.get();
  engine::GameObject* label = b ? b->Find("Label") : nullptr;
  if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr) TextLocalizer::Apply(text, key);
}

// "bubble_event_show": an event's dialog opened by itself or from its entry; the first-show
// flag goes with it.
void EventShow(const char* eventType, const char* firstShowKey, const char* showTime) {
  // An unset flag reads as true, so the first call for an event reports is_first = true and then
  // stores false. The value is read before it is cleared, and later calls report false. The pop-up
  // and the entry of an event share one key, so whichever comes first counts as the first show.
  Prefs& prefs = Prefs::Instance();
  const bool first = prefs.GetBool(firstShowKey, true);
  GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_EVENT_SHOW, {KV::New("event_type", eventType),
                                                                      KV::New("is_first", first),
                                                                      KV::New("show_time", showTime)});
  if (first) prefs.SetBool(firstShowKey, false);
}

}  // namespace

// The first tick runs at once, so the text is filled without waiting a second, and the repeats
// follow every kTick. The caller must set the remaining time before calling, because the tick
// reads the field: with 90 left, 90 is shown now, 89 a second later.
void MapLayer::StartCountdown(const char* name, const Action& tick) {
  // A countdown that runs already goes on from its new value at its next tick.
  if (IsInvoking(name)) return;
  tick();
  InvokeRepeating(name, kTick, kTick, tick);
}

// Picks the first row, in the order of dataMap, that unlocks strictly above the player's highest
// level. With rows at levels 10 and 20 and a highest level of 10, the row for 20 is chosen. No row
// above it, no unlocked level yet, or the challenge map leaves next null, which hides the strip.
void MapLayer::InitActivityPreview() {
  const UnlockTipData* next = nullptr;
  if (!WagmoorHelper::CanShowWagmoor() && !GetShowStateOnMap(ChallengeMap)) {
    const int highest = PrefsHelper::Instance().GetMaxUnlockedLevelId();
    if (highest > 0)
      for (const auto& [id, row] : UnlockTipData::Instance().dataMap)
        if (row.UnlockLevel > highest) {
          // The pointer refers into the table's own row, not a copy, and ShowPreview uses it
          // straight away without storing it.
          next = &row;
          break;
        }
  }
  ShowPreview(next);
}

void MapLayer::ShowPreview(const UnlockTipData* data) {
  engine::GameObject* strip = previewItemParent ? previewItemParent->parent() : nullptr;
  // The old hide timer goes before anything else. Left running, it would hide a newly shown strip
  // before its full kPreviewSeconds are over.
  CancelInvoke(kPreviewTimer);
  if (!data) {
    if (strip) strip->SetActive(false);
    return;
  }
  if (engine::Text* tip = previewTip.get())
    TextLocalizer::ApplyFormat(tip, kPreviewKey, {std::to_string(data->UnlockLevel)});
  // Row ids count from 1 and the items from 0, so id 3 shows previewItem[2].
  ShowPreviewItem(data->id - 1);
  if (!strip) return;
  strip->SetActive(true);
  Invoke(kPreviewTimer, kPreviewSeconds, [this] { OnPreviewAnimationEnd(); });
}

// Shows one item and hides the others. An index outside the list matches none, so all of them are
// hidden.
void MapLayer::ShowPreviewItem(int index) {
  for (std::size_t i = 0; i < previewItem.size(); ++i) Show(previewItem[i], static_cast<int>(i) == index);
}

void MapLayer::OnPreviewAnimationEnd() {
  if (engine::GameObject* strip = previewItemParent ? previewItemParent->parent() : nullptr) strip->SetActive(false);
}

// Runs on a normal show of the map (switchMap false) and after a change of map kind (true), when
// the flags in GameData must already name the new kind, because each Init asks GetShowStateOnMap.
// The order matters too: dialogs are queued in the order of these calls, and InitBossChallenge
// reads showHomelandGuide and needMoveUser before InitHomeland clears them.
void MapLayer::InitActivities(bool switchMap) {
  InitGoldenEgg(switchMap);
  // The challenge entry is told of a map switch too, so a switch never queues its announcement.
  InitChallengeLevel(switchMap);
  InitWinningState(switchMap);
  InitItemCollect(switchMap);
  InitBossChallenge(switchMap);
  InitStarRank(switchMap);
  // This parameter has the opposite sense of the others: it means "may pop up", hence the
  // negation.
  InitPowerBall(!switchMap);
  InitChristmas(switchMap);
  InitHomeland();
  Show(fixPosBtn, GetShowStateOnMap(NormalMap));
}

void MapLayer::ShowGoldenEggItem(int index) {
  for (std::size_t i = 0; i < goldenEggItems.size(); ++i) Show(goldenEggItems[i], static_cast<int>(i) == index);
}

// Has three outcomes. A running event shows item 0 with its countdown, an event still to be
// unlocked may show item 1 as a teaser, and otherwise the entry is hidden. The entry exists on the
// world map only.
void MapLayer::InitGoldenEgg(bool switchMap) {
  if (!GetShowStateOnMap(NormalMap)) {
    Show(goldenEggBtn, false);
    return;
  }
  GoldenEggActivity& egg = GoldenEggActivity::Instance();
  const long long r = egg.InitActivity();
  if (r > 0) {
    Show(goldenEggBtn, true);
    ShowGoldenEggItem(0);
    TextLocalizer::Apply(goldenEggText.get(), kGoldenEggOpenKey);
    // The flag limits the pop-up to once, but hammers in hand bring it back at every show of the
    // map that isn't a switch. The statistics sit inside the queued action, so they are sent when
    // the dialog's turn comes, not when it is queued.
    if ((showGoldenEggDialog || egg.HammerCount() > 0) && !switchMap) {
      showGoldenEggDialog = false;
      QueueDialog([this] {
        Statistic("bubble_goldenegg_show", "1", "");
        EventShow("砸金蛋", PrefsKeyDef::BUBBLE_EVENT_SHOW_GOLDENEGG, kAutoPopUp);
        GoldenEggActivity::Instance().ShowScreen(Screen::Main, this);
      });
    }
    remainTime = r;
    StartCountdown(kCountDown, [this] { ShowCountDown(); });
  } else if (WagmoorHelper::CanShowWagmoor() && !egg.HasUnlocked() && ABTestRemoteConfig::UseNewLayout() &&
             ABTestRemoteConfig::DidWagmoorLevelRewardValid()) {
    // The teaser: the event comes soon; no pop-up.
    Show(goldenEggBtn, true);
    ShowGoldenEggItem(1);
    TextLocalizer::Apply(goldenEggUnlockText.get(), kGoldenEggTeaserKey);
    // The open state writes a caption and a time into these two texts. They are emptied so that
    // neither stays beside the teaser.
    for (engine::Text* text : {goldenEggText.get(), goldenEggTimerText.get()})
      if (text) text->SetText("");
  } else {
    Show(goldenEggBtn, false);
  }
}

void MapLayer::InitChallengeLevel(bool switchMap) {
  // Map kinds are bit flags, so the two can be joined into one mask. The entry stays on the
  // challenge map as well, where it serves as the way back.
  if (!GetShowStateOnMap(NormalMap | ChallengeMap)) {
    if (TwoImageButton* button = challengeBtn.get()) button->gameObject()->SetActive(false);
    return;
  }
  ChallengeLevelActivity& challenge = ChallengeLevelActivity::Instance();
  const bool onChallengeMap = GetShowStateOnMap(ChallengeMap);
  const long long r = challenge.InitActivity();
  // On the challenge map the button must appear even when the event has run out, or the player
  // would have no entry leading back to the world map. Image 0 with the CHALLENGE caption leads
  // in, image 1 with BACK leads out.
  if (r > 0 || onChallengeMap) {
    Show(challengeBtn ? engine::Handle<engine::GameObject>(challengeBtn->gameObject()) : engine::Handle<engine::GameObject>(),
         true);
    if (TwoImageButton* button = challengeBtn.get()) {
      button->ChangeImage(onChallengeMap ? 1 : 0);
      ShowCaption(button->gameObject(), std::string(TwoImageButton::GetLanguageKey(
                                            onChallengeMap ? TwoImageButton::DescLanguageKey::BACK
                                                           : TwoImageButton::DescLanguageKey::CHALLENGE)));
    }
    activityBaseRemainTime = r;
    StartCountdown(kActivityBaseCountDown, [this] { ActivityBaseTimerCountDown(); });
    // The announcement comes once in the layer's life, not over the discount offer, and only
    // while the event runs (not on a way back from the challenge map).
    if (showChallengeTip && !switchMap && !needShowDiscount && r > 0 && !onChallengeMap) {
      showChallengeTip = false;
      QueueDialog([this] { ChallengeLevelActivity::Instance().ShowScreen(Screen::Announcement, this); });
    }
  } else {
    // Reached only off the challenge map with no time left, which is when the best level of the
    // edition can be reported as final.
    StatisticsChallengeLevel();
    if (TwoImageButton* button = challengeBtn.get()) button->gameObject()->SetActive(false);
  }
  ShowChallengeTreasure();
}

void MapLayer::ShowChallengeTreasure() {
  Prefs& prefs = Prefs::Instance();
  for (std::size_t i = 0; i < treasures.size(); ++i) {
    // The level order that closes each group of five. Chest 0 belongs to start + 0 + 5 - 1 = start
    // + 4, the 5th level, chest 1 to start + 9 and chest 2 to start + 14. A chest is hidden once
    // the reward flag of its level is set.
    const int order = ChallengeLevelActivity::ChallengeLevelStartID + kChestEvery * static_cast<int>(i) + kChestEvery - 1;
    Show(treasures[i], !prefs.GetBool(PrefsKeyDef::LEVEL_REWARDGET_PREFIX + std::to_string(order)));
  }
}

// Sends the best challenge level once per edition. It can be called at every show of the map,
// since the flag stored under the edition's number stops repeats and a new edition gets a flag of
// its own. An edition count below 0, the default, means there is nothing to report.
void MapLayer::StatisticsChallengeLevel() {
  Prefs& prefs = Prefs::Instance();
  const int edition = prefs.GetInt(PrefsKeyDef::CHALLENGE_ACTIVITY_COUNT, -1);
  if (edition < 0) return;
  const std::string reported = PrefsKeyDef::MAX_CHALLENGE_IN_CHALLENGE_PREFIX + std::to_string(edition);
  if (prefs.GetBool(reported)) return;
  const int best = prefs.GetInt(PrefsKeyDef::MAX_CHALLENGE_UNLOCKED_LEVEL_ID, ChallengeLevelActivity::ChallengeLevelStartID);
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_challenge_maxlevel", std::to_string(best + 1),
                                     "", "");
  prefs.SetBool(reported, true);
}

void MapLayer::InitWinningState(bool switchMap) {
  if (!GetShowStateOnMap(NormalMap)) {
    Show(winningStreakBtn, false);
    return;
  }
  const long long r = WinningStreakActivity::Instance().InitActivity();
  Show(winningStreakBtn, r > 0);
  if (r <= 0) return;
  ShowCaption(winningStreakBtn, "Map_btn_Streak");
  if (showWinningDialog && !switchMap) {
    // Cleared when the dialog is queued rather than when it opens, so another pass over the
    // entries can't queue it a second time while it still waits. The other one-time flags in these
    // methods work the same way.
    showWinningDialog = false;
    QueueDialog([this] {
      Statistic("bubble_blessing_show", "1", TimeHelper::GetDateNowStatistics());
      EventShow("连胜活动", PrefsKeyDef::BUBBLE_EVENT_SHOW_BLESSING, kAutoPopUp);
      WinningStreakActivity::Instance().ShowScreen(Screen::Main, this);
    });
  }
}

void MapLayer::InitItemCollect(bool switchMap) {
  if (!GetShowStateOnMap(NormalMap)) {
    Show(itemCollectBtn, false);
    return;
  }
  ItemCollectActivity& collect = ItemCollectActivity::Instance();
  const long long r = collect.InitActivity();
  // With no time left the entry is hidden first, and only the end reward is still considered. It
  // needs the event to have been unlocked, so players who never reached it are not offered one.
  Show(itemCollectBtn, r > 0);
  if (r <= 0) {
    // The reward stays due until it is collected, but offers itself once per map layer (once a
    // run), not at every return to the map.
    if (collect.ScreenDue(Screen::EndReward) && showItemCollectReward && !switchMap &&
        Prefs::Instance().GetBool(PrefsKeyDef::ITEM_COLLECT_UNLOCK)) {
      showItemCollectReward = false;
      QueueDialog([this] { ItemCollectActivity::Instance().ShowScreen(Screen::EndReward, this); });
    }
    return;
  }
  ShowCaption(itemCollectBtn, "Map_btn_Collect");
  if (showItemCollectDialog && !switchMap) {
    showItemCollectDialog = false;
    QueueDialog([this] {
      Statistic("bubble_collect_show", "1", TimeHelper::GetDateNowStatistics());
      EventShow("收集活动", PrefsKeyDef::BUBBLE_EVENT_SHOW_COLLECT, kAutoPopUp);
      ItemCollectActivity::Instance().ShowScreen(Screen::Main, this);
    });
  }
}

void MapLayer::InitBossChallenge(bool switchMap) {
  if (!GetShowStateOnMap(NormalMap)) {
    Show(bossChallengeBtn, false);
    return;
  }
  BossChallengeActivity& boss = BossChallengeActivity::Instance();
  const long long r = boss.InitActivity();
  Show(bossChallengeBtn, r > 0);
  if (r <= 0) {
    // No one-time flag guards this reward: it is queued at each show of the map that is not a
    // switch for as long as ScreenDue reports it.
    if (boss.ScreenDue(Screen::EndReward) && !switchMap && Prefs::Instance().GetBool(PrefsKeyDef::BOSS_CHALLENGE_UNLOCK))
      QueueDialog([this] { BossChallengeActivity::Instance().ShowScreen(Screen::EndReward, this); });
    return;
  }
  TextLocalizer::Apply(bossText.get(), kBossKey);
  if (engine::Text* badge = freeBossPlayCountText.get()) {
    // The count's background is the text's parent, so hiding the parent at 0 removes the whole
    // badge instead of showing a "0".
    const int free = boss.EntryBadge();
    badge->SetText(std::to_string(free));
    if (engine::GameObject* holder = badge->gameObject()->parent()) holder->SetActive(free > 0);
  }
  const GameData& data = GameData::Instance();
  // The pop-up gives way to the avatar's walk and to the homeland guide. showBossDialog stays set
  // in that case, so a later show of the map can still queue it.
  if (showBossDialog && !data.needMoveUser && !switchMap && !data.showHomelandGuide) {
    showBossDialog = false;
    QueueDialog([this] {
      Statistic("bubble_demon_show", "1", "");
      BossChallengeActivity::Instance().ShowScreen(Screen::Main, this);
    });
  }
  activityBaseRemainTime = r;
  StartCountdown(kActivityBaseCountDown, [this] { ActivityBaseTimerCountDown(); });
}

void MapLayer::InitStarRank(bool switchMap) {
  if (!GetShowStateOnMap(NormalMap)) {
    Show(starRankBtn, false);
    return;
  }
  StarRankActivity& league = StarRankActivity::Instance();
  const long long r = league.InitActivity();
  if (r <= 0) {
    // State 2 selects the reward layout. ShowStarRankButton itself checks the stored reward flag
    // and hides the entry if nothing is due, so no check is needed here.
    ShowStarRankButton(2);
    return;
  }
  ShowStarRankButton(1);
  if (!switchMap) {
    if (league.ScreenDue(Screen::Announcement))
      QueueDialog([this] { StarRankActivity::Instance().ShowScreen(Screen::Announcement, this); });
    const auto queueLeague = [this] {
      showStarRankDialog = false;
      QueueDialog([this] {
        Statistic("bubble_tournament_show", "1", "");
        EventShow("排行榜", PrefsKeyDef::BUBBLE_EVENT_SHOW_STARRANK, kAutoPopUp);
        StarRankActivity::Instance().ShowScreen(Screen::Main, this);
      });
    };
    // A group change goes before the standings and always brings them along, even if they were
    // already shown once. Without one, the standings queue only while showStarRankDialog is set.
    // An announcement that is due was queued before both.
    if (league.ScreenDue(Screen::GroupChange)) {
      QueueDialog([this] { StarRankActivity::Instance().ShowScreen(Screen::GroupChange, this); });
      queueLeague();
    } else if (showStarRankDialog) {
      queueLeague();
    }
  }
  remainTime = r;
  StartCountdown(kCountDown, [this] { ShowCountDown(); });
}

// State 1 picks layout 0, the running league, and state 2 picks layout 1, the reward. State 0
// leaves the layout as it is. Whatever the state, the entry stays hidden off the world map or
// while STAR_RANK_NEED_REWARD is unset.
void MapLayer::ShowStarRankButton(int state) {
  engine::GameObject* button = starRankBtn.get();
  if (!button) return;
  if (!GetShowStateOnMap(NormalMap) || !Prefs::Instance().GetBool(PrefsKeyDef::STAR_RANK_NEED_REWARD)) {
    button->SetActive(false);
    return;
  }
  if (state > 0) ShowStarRankLayout(state - 1);
  const int rank = StarRankActivity::Instance().EntryBadge();
  // Without a rank (0 or less) the caption is left untouched, and the change clip below is skipped
  // too.
  if (rank > 0) TextLocalizer::ApplyFormat(starRankText.get(), kLeagueRankKey, {std::to_string(rank)});
  TextLocalizer::Apply(starRankRewardText.get(), kLeagueRewardKey);
  button->SetActive(true);
  // A new rank since the last look: the caption plays its change once.
  StarRankListController& standings = StarRankListController::Instance();
  engine::Text* caption = starRankText.get();
  // The button is activated above, before this test, because an inactive caption fails it.
  // rankChanged is cleared only when the caption is really on show, so a change that arrives while
  // it is hidden is kept for the next visible refresh.
  if (rank > 0 && standings.rankChanged && caption && caption->gameObject()->activeInHierarchy()) {
    if (engine::Animator* anim = starRankTextAnim.get()) anim->Play(kRankChangeClip);
    standings.rankChanged = false;
  }
}

void MapLayer::ShowStarRankLayout(int index) {
  for (std::size_t i = 0; i < starRankLayout.size(); ++i) Show(starRankLayout[i], static_cast<int>(i) == index);
}

bool MapLayer::PowerBallLocked() const { return PowerBallActivity::Instance().ActivityLocked(); }

void MapLayer::InitPowerBall(bool autoShow) {
  if (!GetShowStateOnMap(NormalMap)) {
    Show(powerBallPanel, false);
    return;
  }
  PowerBallActivity& lottery = PowerBallActivity::Instance();
  // Unlocking has to come before InitActivity, so that the remaining time read below already
  // reflects it. The comparison includes the limit: a highest level of 20 unlocks, 19 does not.
  if (lottery.ActivityLocked() && Prefs::Instance().GetInt(PrefsKeyDef::MAX_UNLOCKED_LEVEL_ID) >= kPowerBallUnlockOrder)
    lottery.Unlock();
  const long long r = lottery.InitActivity();
  engine::Log::Info("Map: power ball ", r);
  Show(powerBallPanel, r > 0);
  if (r <= 0) return;
  ShowCaption(powerBallPanel, "Map_btn_PowerBall");
  RefreshPowerBallPanel(autoShow);
  // The panel takes the strip's place.
  OnPreviewAnimationEnd();
}

// Refreshes the panel and, if allowed, queues at most one screen, by priority: draw, then pick,
// then the main screen.
void MapLayer::RefreshPowerBallPanel(bool autoShow) {
  PowerBallPanel::ShowOn(powerBallPanel.get());
  if (!autoShow) return;
  PowerBallActivity& lottery = PowerBallActivity::Instance();
  if (lottery.ScreenDue(Screen::Draw)) {
    // A due draw needs the SDK and the network. If either is missing nothing is queued at all: the
    // outer branch is already taken, so pick and main are not tried in its place.
    if (WagmoorHelper::IsSDKReady() && GameData::Instance().NetworkEnable())
      QueueDialog([this] { PowerBallActivity::Instance().ShowScreen(Screen::Draw, this); });
  } else if (lottery.ScreenDue(Screen::Pick)) {
    QueueDialog([this] { PowerBallActivity::Instance().ShowScreen(Screen::Pick, this); });
  } else if (lottery.ScreenDue(Screen::Main)) {
    QueueDialog([this] {
      EventShow("双色球", PrefsKeyDef::BUBBLE_EVENT_SHOW_POWERBALL, kAutoPopUp);
      PowerBallActivity::Instance().ShowScreen(Screen::Main, this);
    });
  }
}

void MapLayer::InitChristmas(bool switchMap) {
  // The argument means "create if missing", not "hide". An existing bar is still shown or hidden
  // here according to the map kind, which is why the call comes before the early return.
  SetSnowflakesBarShow(false);
  const bool onChristmasMap = GetShowStateOnMap(ChristmasMap);
  Show(christmasRankBtn, onChristmasMap);
  Show(christmasStoreBtn, onChristmasMap);
  if (!GameConfig::christamas_version || GetShowStateOnMap(ChallengeMap)) {
    if (TwoImageButton* button = christmasBtn.get()) button->gameObject()->SetActive(false);
    return;
  }
  ChristmasActivity& christmas = ChristmasActivity::Instance();
  const long long r = christmas.InitActivity();
  if (r > 0 || onChristmasMap) {
    Prefs& prefs = Prefs::Instance();
    if (!prefs.GetBool(PrefsKeyDef::CHRISTMAS_SHOW_TIPS) && !onChristmasMap && !switchMap)
      QueueDialog([this] {
        // Stored when the announcement opens, not when it is queued, so one that never gets its
        // turn is offered again.
        Prefs::Instance().SetBool(PrefsKeyDef::CHRISTMAS_SHOW_TIPS, true);
        ChristmasActivity::Instance().ShowScreen(Screen::Announcement, this);
      });
    if (onChristmasMap && !switchMap) {
      // The leaderboard once after each Santa level.
      const int last = prefs.GetInt(PrefsKeyDef::MAX_CHRISTMAS_UNLOCKED_LEVEL_ID, ChristmasActivity::ChristmasLevelStartID) - 1;
      const auto& special = ChristmasLevelData::Instance().specialLevel;
      const std::string shown = PrefsKeyDef::CHRISTMAS_SHOW_RANK_PREFIX + std::to_string(last);
      if (last > ChristmasActivity::ChristmasLevelStartID && special.contains(last) && special.at(last) &&
          !prefs.GetBool(shown)) {
        prefs.SetBool(shown, true);
        QueueDialog([this] { ChristmasActivity::Instance().ShowScreen(Screen::Rank, this); });
      }
    }
    christmasRemainTime = r;
    StartCountdown(kChristmasCountDown, [this] { ChristmasTimerCountDown(); });
  }
  SetChristmasButtonShow(r, switchMap);
}

// A caller that has just read the remaining time passes it in; with no value it is asked for here.
// Like the challenge entry, the button stays on its own map after time runs out, as the way back.
void MapLayer::SetChristmasButtonShow(std::optional<long long> time, bool switchMap) {
  TwoImageButton* button = christmasBtn.get();
  if (!GameConfig::christamas_version || GetShowStateOnMap(ChallengeMap)) {
    if (button) button->gameObject()->SetActive(false);
    return;
  }
  const long long t = time ? *time : ChristmasActivity::Instance().CheckRemainTime();
  const bool onChristmasMap = GetShowStateOnMap(ChristmasMap);
  if (onChristmasMap || t > 0) {
    if (button) {
      button->gameObject()->SetActive(true);
      button->ChangeImage(onChristmasMap ? 1 : 0);
      ShowCaption(button->gameObject(), std::string(TwoImageButton::GetLanguageKey(
                                            onChristmasMap ? TwoImageButton::DescLanguageKey::BACK
                                                           : TwoImageButton::DescLanguageKey::CHRISTMAS)));
    }
    return;
  }
  if (button) button->gameObject()->SetActive(false);
  // Reached only when the event has no time left and its map is not shown. The stored flag says a
  // reward is due, and showReward limits the offer to once.
  if (!Prefs::Instance().GetBool(PrefsKeyDef::CHRISTMAS_REWARD_FLAG) || !showReward) return;
  showReward = false;
  const Action reward = [this] { ChristmasActivity::Instance().ShowScreen(Screen::EndReward, this); };
  // After a switch the screen opens directly, otherwise it waits its turn among the other pop-ups.
  if (switchMap) reward();
  else QueueDialog(reward);
}

void MapLayer::InitHomeland() {
  // The homeland's button belongs to the world map.
  Show(homelandButton, GetShowStateOnMap(NormalMap));
  // The pointer to the newly opened homeland, once, among the pop-ups; no avatar walk then.
  if (GameData& data = GameData::Instance(); data.showHomelandGuide) {
    data.showHomelandGuide = false;
    data.needMoveUser = false;
    QueueDialog([] { HomelandGuide::Show(); });
  }
  RefreshHomelandTips();
  // The list doubles as the "already registered" mark, so repeated shows of the map add no second
  // set of listeners.
  if (mHomelandListeners.empty()) {
    HomelandManager& homeland = HomelandManager::Instance();
    // The listeners hold a handle instead of this, so a call that comes after the layer is gone
    // finds null and does nothing.
    engine::Handle<MapLayer> self(this);
    const auto refresh = [self] {
      if (MapLayer* map = self.get()) map->RefreshHomelandTips();
    };
    // The order counts: RemoveHomelandListeners matches each id to its event by position in this
    // list.
    mHomelandListeners = {homeland.OnBuildUpgraded.AddListener(refresh), homeland.OnHedgehogHireable.AddListener(refresh),
                          homeland.OnDogHireable.AddListener(refresh)};
  }
}

void MapLayer::RemoveHomelandListeners() {
  if (mHomelandListeners.size() != 3) return;
  // The manager may be gone already, in which case there is nothing to unregister from. The ids
  // are dropped either way, so InitHomeland can register afresh.
  if (HomelandManager* homeland = HomelandManager::Existing()) {
    homeland->OnBuildUpgraded.RemoveListener(mHomelandListeners[0]);
    homeland->OnHedgehogHireable.RemoveListener(mHomelandListeners[1]);
    homeland->OnDogHireable.RemoveListener(mHomelandListeners[2]);
  }
  mHomelandListeners.clear();
}

void MapLayer::RefreshHomelandTips() {
  engine::GameObject* button = homelandButton.get();
  if (!button) return;
  HomelandManager& homeland = HomelandManager::Instance();
  const bool locked = homeland.IsLocked();
  for (engine::Image* image : button->GetComponentsInChildren<engine::Image>(true)) image->SetGray(locked);
  // Nothing can be done in a locked homeland, so it has no news to show.
  const bool tips = !locked && homeland.GetHomelandTips();
  if (engine::GameObject* badge = homelandTips.get()) badge->SetActive(tips);
  if (engine::GameObject* glow = homelandNoticeGrow.get()) glow->SetActive(tips);
  if (engine::GameObject* glow = homelandNormalGrow.get()) glow->SetActive(!tips);
  // A refresh with the same news keeps the clip running where it is.
  const char* clip = tips ? kHomelandNoticeClip : kHomelandNormalClip;
  if (engine::Animator* anim = homelandAnim.get(); anim && !anim->IsInState(clip)) anim->Play(clip);
  if (engine::GameObject* label = button->Find("Label"))
    if (auto* text = label->GetComponent<engine::Text>()) SetShownText(text, LanguageText(kHomelandButtonKey));
}

// Prints first and subtracts after: 2 left gives 2, 1, 0 on successive ticks, and 0 is then
// repeated without going negative. The timer itself keeps running until StopCountdowns.
void MapLayer::ShowCountDown() {
  // Every countdown on the map stops at 00:00:00 alike.
  const std::string text = ActivityCountdown::FormatTime(remainTime, ActivityCountdown::Format::Map);
  SetShownText(goldenEggTimerText.get(), text);
  SetShownText(starRankTimerText.get(), text);
  if (remainTime > 0) --remainTime;
}

void MapLayer::ActivityBaseTimerCountDown() {
  const std::string text = ActivityCountdown::FormatTime(activityBaseRemainTime, ActivityCountdown::Format::Map);
  SetShownText(challengeCountDownText.get(), text);
  SetShownText(bossTimerText.get(), text);
  if (activityBaseRemainTime > 0) --activityBaseRemainTime;
}

void MapLayer::ChristmasTimerCountDown() {
  SetShownText(christmasTimer.get(), ActivityCountdown::FormatTime(christmasRemainTime, ActivityCountdown::Format::Map));
  if (christmasRemainTime > 0) --christmasRemainTime;
}

// Cancelling also makes IsInvoking false, so the next Init calls start each countdown anew with an
// immediate tick. The remaining times are left as they are; each Init method sets its own again
// before starting.
void MapLayer::StopCountdowns() {
  CancelInvoke(kCountDown);
  CancelInvoke(kActivityBaseCountDown);
  CancelInvoke(kChristmasCountDown);
}

// Returns true if the name belongs to an event entry, even when the tap opens nothing, and false
// so that the caller can treat it as some other button.
bool MapLayer::OnEventEntryClick(const std::string& name) {
  // A tap on an event's entry opens its screen; one it does not have yet says so.
  const auto open = [this](ActivityMapSlots& event, Screen screen) {
    if (!event.ShowScreen(screen, this)) ShowNotice(LanguageText(kComingSoonKey), kNoticeSeconds);
  };
  if (name == "Challenge") {
    // The entry is a toggle: it passes the opposite of what is shown, so a tap on the challenge
    // map leads back to the world map. The event is sent after the switch, when listeners already
    // see the new map kind.
    ShowChallengeMap(!GetShowStateOnMap(ChallengeMap), 2);
    EventDispatcher::TriggerEvent(EventDef::EVENT_ON_MAP_SHOW);
  } else if (name == "Christmas") {
    if (!GetShowStateOnMap(ChristmasMap)) EventShow("圣诞节", PrefsKeyDef::BUBBLE_EVENT_SHOW_CHRISTMAS, kFromEntry);
    ShowChristmasMap(!GetShowStateOnMap(ChristmasMap), 2);
    EventDispatcher::TriggerEvent(EventDef::EVENT_ON_MAP_SHOW);
  } else if (name == "Winning") {
    Statistic("bubble_blessing_show", "2", TimeHelper::GetDateNowStatistics());
    EventShow("连胜活动", PrefsKeyDef::BUBBLE_EVENT_SHOW_BLESSING, kFromEntry);
    open(WinningStreakActivity::Instance(), Screen::Main);
  } else if (name == "Collect") {
    Statistic("bubble_collect_show", "2", TimeHelper::GetDateNowStatistics());
    EventShow("收集活动", PrefsKeyDef::BUBBLE_EVENT_SHOW_COLLECT, kFromEntry);
    open(ItemCollectActivity::Instance(), Screen::Main);
  } else if (name == "GoldenEgg") {
    // The teaser uses the same entry, so a tap before the event is open counts as handled but
    // opens nothing and reports nothing.
    if (!GoldenEggActivity::Instance().HasOpen()) return true;
    Statistic("bubble_goldenegg_show", "2", "");
    EventShow("砸金蛋", PrefsKeyDef::BUBBLE_EVENT_SHOW_GOLDENEGG, kFromEntry);
    open(GoldenEggActivity::Instance(), Screen::Main);
  } else if (name == "StarRank") {
    StarRankActivity& league = StarRankActivity::Instance();
    // No time left means the tap is about the final reward, which needs the SDK; until that is
    // ready a loading dialog is shown instead.
    if (league.InitActivity() <= 0) {
      if (!WagmoorHelper::IsSDKReady()) {
        RewardDialog::Show(0, RewardDialog::kCashLoading, false);
        return true;
      }
      // The reward stays due until the final screen pays it; once paid the entry goes.
      if (!league.ShowScreen(Screen::Final, this)) ShowStarRankButton(2);
      return true;
    }
    if (league.ScreenDue(Screen::GroupChange))
      QueueDialog([this] { StarRankActivity::Instance().ShowScreen(Screen::GroupChange, this); });
    // Queued instead of opened directly so that a group change, if due, is seen before the
    // standings. ShowDialog below then sets the queue going, since a tap is not followed by the
    // map's own pass over the entries.
    QueueDialog([this] {
      EventShow("排行榜", PrefsKeyDef::BUBBLE_EVENT_SHOW_STARRANK, kFromEntry);
      if (!StarRankActivity::Instance().ShowScreen(Screen::Main, this)) ShowNotice(LanguageText(kComingSoonKey), kNoticeSeconds);
      Statistic("bubble_tournament_show", "2", "");
    });
    ShowDialog();
  } else if (name == "Boss") {
    Statistic("bubble_demon_show", "1", "");
    EventShow("boss挑战", PrefsKeyDef::BUBBLE_EVENT_SHOW_BOSS, kFromEntry);
    open(BossChallengeActivity::Instance(), Screen::Main);
  } else if (name == "PowerBall") {
    open(PowerBallActivity::Instance(), Screen::Main);
  } else if (name == "ChristmasRank") {
    open(ChristmasActivity::Instance(), Screen::Rank);
  } else if (name == "ChristmasStore") {
    open(ChristmasActivity::Instance(), Screen::Store);
  } else {
    return false;
  }
  return true;
}

}  // namespace bubble
