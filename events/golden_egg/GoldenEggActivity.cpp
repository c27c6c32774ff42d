/*
 * Runs a timed event in which hammers won in levels break a set of nine eggs for rewards. The
 * preferences hold the lasting state and the members cache it; a negative count or an empty set
 * means not read yet. GetBreakReward leads either to a draw from the prize table or to a cash
 * request, and both paths end in CommitBreak, which pays, stores the egg, takes the hammer and
 * tells the receiver. While a cash request is open no other egg breaks, and a request number tells
 * its answer from a late one.
 */
#include "events/golden_egg/GoldenEggActivity.h"

#include <charconv>
#include <cmath>
#include <span>
#include <utility>

#include "board/LevelFlowHooks.h"
#include "core/common/KV.h"
#include "core/common/MathHelper.h"
#include "core/common/TimeHelper.h"
#include "core/levels/LevelOrders.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/GoldenEggsRewardData.h"
#include "core/tables/LevelOrderData.h"
#include "economy/SpecialBubbleHelper.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "events/StoredTime.h"
#include "events/golden_egg/GoldenEggDialog.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/ABTestRemoteConfig.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "services/sdk/WagmoorHelper.h"
#include "services/sdk/WagmoorSDK.h"

namespace bubble {
namespace {

constexpr const char* kCashType = "砸金蛋";

// The stored set: {"excel":[egg, ...]}.
struct EggList {
  std::vector<GoldenEggActivity::EggData> excel;
  static constexpr auto JsonFields() { return std::tuple{engine::JsonField{"excel", &EggList::excel}}; }
};

void Statistic(const std::string& code, const std::string& object, const std::string& entrance, const std::string& tab) {
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, code, object, entrance, tab);
}

// The SDK's amount text as a cash value; none unless it is a finite number of 0 or more.
std::optional<float> ParseCash(const std::string& text) {
  float value = 0.f;
  const char* end = text.data() + text.size();
  // The number must fill the whole text: "1.5" is accepted, while "1.5 USD", "-1" and an empty
  // text give none.
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0.f) return std::nullopt;
  return value;
}

}  // namespace

GoldenEggActivity& GoldenEggActivity::Instance() {
  static GoldenEggActivity instance;
  return instance;
}

GoldenEggActivity::~GoldenEggActivity() { LevelEvents::Unregister(this); }

int GoldenEggActivity::HammerCount() {
  if (hammerCount < 0) hammerCount = Prefs::Instance().GetInt(PrefsKeyDef::HAMMER_COUNT, 0);
  return hammerCount;
}

void GoldenEggActivity::SetHammerCount(int count) {
  // Held at 0 or more, so the cached count cannot turn into the negative "not read yet" mark.
  hammerCount = std::max(count, 0);
  Prefs::Instance().SetInt(PrefsKeyDef::HAMMER_COUNT, hammerCount);
}

int GoldenEggActivity::TotalHitCount() {
  if (totalHitCount < 0) totalHitCount = Prefs::Instance().GetInt(PrefsKeyDef::TOTAL_HIT_COUNT, 0);
  return totalHitCount;
}

void GoldenEggActivity::SetTotalHitCount(int count) {
  totalHitCount = count;
  Prefs::Instance().SetInt(PrefsKeyDef::TOTAL_HIT_COUNT, count);
}

// ---- decision and clock -----------------------------------------------------------------------

bool GoldenEggActivity::ActivityLocked() {
  engine::SettingsStore& store = engine::SettingsStore::Shared();
  // The key's presence matters here, not its value: absent means undecided, while a stored false
  // means decided against or already over, and neither of those is decided again.
  if (!store.HasKey(PrefsKeyDef::GOLDEN_EGG_UNLOCK)) {
    const int m = PrefsHelper::Instance().GetMaxUnlockedLevelId();
    // Inside the range a failed condition writes nothing, so a later call tries again. Below the
    // range the question also stays open; above it the answer is settled as no.
    if (m >= kFirstDecisionOrder && m <= kLastDecisionOrder) {
      if (ABTestRemoteConfig::UseNewLayout() && ABTestRemoteConfig::DidWagmoorLevelRewardValid()) {
        Prefs::Instance().SetBool(PrefsKeyDef::GOLDEN_EGG_UNLOCK, true);
        Prefs::Instance().SetString(PrefsKeyDef::GOLDEN_EGG_START_TIME, StoredTime::Text(TimeHelper::GetTimeNow()));
        RefreshEggData();
        engine::Log::Info("The golden egg opens for 24 hours at level order ", m);
      }
    } else if (m > kLastDecisionOrder) {
      Prefs::Instance().SetBool(PrefsKeyDef::GOLDEN_EGG_UNLOCK, false);
    }
  }
  // This gate closes the event without touching the stored decision. The event can come back when
  // the gate opens, but its clock has run on meanwhile.
  if (!WagmoorHelper::CanShowWagmoor()) return true;
  return !Prefs::Instance().GetBool(PrefsKeyDef::GOLDEN_EGG_UNLOCK, false);
}

std::optional<std::int64_t> GoldenEggActivity::StartSeconds() const {
  if (!engine::SettingsStore::Shared().HasKey(PrefsKeyDef::GOLDEN_EGG_START_TIME)) return std::nullopt;
  return StoredTime::Parse(Prefs::Instance().GetString(PrefsKeyDef::GOLDEN_EGG_START_TIME, "0"),
                           PrefsKeyDef::GOLDEN_EGG_START_TIME);
}

std::int64_t GoldenEggActivity::CheckRemainTime() const {
  const std::optional<std::int64_t> start = StartSeconds();
  if (!start) return kLocked;
  const std::int64_t e = TimeHelper::GetTimeNow() - *start;
  // A start that lies ahead, as after the clock is set back, counts as locked; subtracting it
  // would give more than the full time.
  if (e < 0) return kLocked;
  // With 24 hours to run, a start 3600 seconds ago leaves 82800. From the end on the result is 0
  // or less, which InitActivity takes as over.
  return kDurationSeconds - e;
}

std::int64_t GoldenEggActivity::InitActivity() {
  if (ActivityLocked()) return kLocked;
  const std::int64_t remain = CheckRemainTime();
  // kLocked stands for two cases here, no readable start or a start in the future, and
  // StartSeconds tells them apart.
  if (remain == kLocked && !StartSeconds()) {
    // Unlocked without a readable start: the 24 hours cannot be told, so they count from now.
    engine::Log::Error("The golden egg runs without a start time; its 24 hours start now");
    Prefs::Instance().SetString(PrefsKeyDef::GOLDEN_EGG_START_TIME, StoredTime::Text(TimeHelper::GetTimeNow()));
    return InitActivity();
  }
  if (remain == kLocked) return kLocked;  // the clock reads before the start: wait for it
  if (remain <= 0) {
    // The league is unlocked before the egg is locked. If the app ends between the two writes, the
    // expired egg is still unlocked and this branch runs again; in the other order the next call
    // would stop at ActivityLocked and the league would stay shut.
    Prefs::Instance().SetBool(PrefsKeyDef::STAR_RANK_UNLOCK, true);
    Prefs::Instance().SetBool(PrefsKeyDef::GOLDEN_EGG_UNLOCK, false);
    engine::Log::Info("The golden egg is over; the star-rank league is unlocked");
    return remain;
  }
  GetEggData();
  return remain;
}

bool GoldenEggActivity::HasUnlocked() const {
  // True once the decision has been made, even when it went against the event; HasOpen tells
  // whether it runs.
  return engine::SettingsStore::Shared().HasKey(PrefsKeyDef::GOLDEN_EGG_UNLOCK);
}

bool GoldenEggActivity::HasOpen() const {
  // Only reads: unlike InitActivity it makes no decision, lays no eggs and does not close an
  // expired event.
  return WagmoorHelper::CanShowWagmoor() && Prefs::Instance().GetBool(PrefsKeyDef::GOLDEN_EGG_UNLOCK, false) &&
         CheckRemainTime() > 0;
}

// ---- eggs -------------------------------------------------------------------------------------

void GoldenEggActivity::GetEggData() {
  // Called for its effect of filling the cache, as is the next line. Repeating the whole call is
  // cheap, and code that uses eggDatas directly runs it first.
  HammerCount();
  TotalHitCount();
  if (!eggDatas) LoadEggData();
}

void GoldenEggActivity::LoadEggData() {
  EggList list;
  const std::string text = Prefs::Instance().GetString(PrefsKeyDef::GOLDEN_EGG_DATA, "{}");
  const bool read = engine::JsonRecord::FromText(text, list, PrefsKeyDef::GOLDEN_EGG_DATA);
  if (!read || list.excel.size() != static_cast<std::size_t>(kEggCount)) {
    // "{}" is the default for nothing stored, so a first set is laid without an error; any other
    // text that fails is logged before it is replaced.
    if (text != "{}") engine::Log::Error("Stored golden eggs do not read as nine eggs; a fresh set is laid");
    RefreshEggData();
    return;
  }
  hitEggCount = 0;
  for (std::size_t i = 0; i < list.excel.size(); ++i) {
    // The position in the list decides the index, whatever was stored, and the broken eggs are
    // counted anew because their number is not stored on its own.
    list.excel[i].index = static_cast<int>(i);
    if (list.excel[i].hitFlag) ++hitEggCount;
  }
  eggDatas = std::move(list.excel);
}

std::vector<GoldenEggActivity::EggData> GoldenEggActivity::InitEggData() {
  std::vector<EggData> eggs(kEggCount);
  for (int i = 0; i < kEggCount; ++i) eggs[static_cast<std::size_t>(i)].index = i;
  return eggs;
}

void GoldenEggActivity::SaveEggData() {
  if (!eggDatas) return;
  EggList list{*eggDatas};
  Prefs::Instance().SetString(PrefsKeyDef::GOLDEN_EGG_DATA, engine::JsonRecord::ToText(list));
}

void GoldenEggActivity::RefreshEggData() {
  // Replaces the set, broken eggs included, and restarts its refresh clock. Hammers and the total
  // of hits carry over.
  eggDatas = InitEggData();
  hitEggCount = 0;
  SaveEggData();
  UpdateRefreshTime();
}

void GoldenEggActivity::UpdateRefreshTime() {
  Prefs::Instance().SetString(PrefsKeyDef::REFRESH_EGG_START_TIME, StoredTime::Text(TimeHelper::GetTimeNow()));
}

std::int64_t GoldenEggActivity::CheckRefreshTime() const {
  // A missing or unreadable time counts as 0, so the set reads as laid long ago. The result is the
  // seconds left, 0 or less once the period has passed.
  const std::int64_t laid = StoredTime::Parse(Prefs::Instance().GetString(PrefsKeyDef::REFRESH_EGG_START_TIME, "0"),
                                              PrefsKeyDef::REFRESH_EGG_START_TIME)
                                .value_or(0);
  return laid + kRefreshSeconds - TimeHelper::GetTimeNow();
}

// ---- hammers ----------------------------------------------------------------------------------

bool GoldenEggActivity::CanShowHammer(int levelOrder) const {
  if (!HasOpen()) return false;
  const LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  if (LevelOrders::IsChallengeOrder(levelOrder) || hooks.isChristmasLevel(levelOrder) || hooks.isBossLevel()) return false;
  // Orders count from 0 and rows from 1: order 9 reads row 10.
  const LevelOrderData* row = LevelOrderData::Instance().dataMap.find(levelOrder + 1);
  if (!row || row->Hammer <= 0) return false;
  // A level gives its hammers once; UpdateHammerCount sets this mark on the win.
  return !Prefs::Instance().GetBool(PrefsHelper::NumberedKey(PrefsKeyDef::GET_HAMMER_LEVEL_PREFIX, levelOrder), false);
}

void GoldenEggActivity::UpdateHammerCount(int levelOrder) {
  if (hammerCountFlag <= 0) return;
  // The hammers are stored before the level is marked. An end in between can let the level give
  // them again, but cannot lose them.
  SetHammerCount(HammerCount() + hammerCountFlag);
  Statistic(CompanySDKID::Protocol103OperationCode::BUBBLE_GOLDENEGG_HAMMER, "", "", std::to_string(levelOrder + 1));
  // Cleared so that a second call for the same win adds nothing.
  hammerCountFlag = 0;
  Prefs::Instance().SetBool(PrefsHelper::NumberedKey(PrefsKeyDef::GET_HAMMER_LEVEL_PREFIX, levelOrder), true);
}

bool GoldenEggActivity::NeedShowTip() {
  return HammerCount() > 0 && Prefs::Instance().GetBool(PrefsKeyDef::FIRST_HIT_FLAG, true);
}

// Hammers picked up in an attempt that was not won are dropped here, before they could be credited
// to the next win.
void GoldenEggActivity::OnLevelStart(int /*levelOrder*/) { ClearHammerCountFlag(); }

void GoldenEggActivity::OnWin(int levelOrder) { UpdateHammerCount(levelOrder); }

// ---- breaking an egg --------------------------------------------------------------------------

bool GoldenEggActivity::NeedGetMoney() const {
  // Cash is asked for at the last break of a set, and only while no cash has been recorded as
  // paid.
  return BreakingEggNumber() == kEggCount && Prefs::Instance().GetInt(PrefsKeyDef::GET_MONEY_COUNT, 0) <= 0;
}

bool GoldenEggActivity::GetBreakReward(int index, std::function<void()> rewardGetCallBack, bool hitFirst) {
  // Makes sure the set is loaded, since the checks below read it directly.
  GetEggData();
  if (WaitingForCash()) {
    engine::Log::Warning("An egg waits for the cash answer; egg ", index, " is not broken");
    return false;
  }
  if (index < 0 || index >= kEggCount || (*eggDatas)[static_cast<std::size_t>(index)].hitFlag) {
    engine::Log::Warning("Egg ", index, " cannot be broken: not an egg of the set, or broken already");
    return false;
  }
  if (HammerCount() <= 0) return false;
  // Stored only after the refusals above, so a refused call leaves the receiver of a waiting break
  // untouched. The hammer is checked here but taken in CommitBreak.
  OnRewardGet = std::move(rewardGetCallBack);
  breakFirst = hitFirst;
  if (NeedGetMoney() && WagmoorHelper::IsSDKReady()) {
    // Set before the request goes out, so that an answer arriving inside the call already finds
    // its egg.
    moneyDataIndex = index;
    GetWagmoorLevelRewardDollar(WagmoorHelper::CappedEvent(WagmoorHelper::kEventGoldenEgg));
  } else {
    GetNormalReward(index);
  }
  // True means the break was accepted. A table reward has been committed by now, but a cash break
  // may still be waiting for its answer.
  return true;
}

const GoldenEggsRewardData* GoldenEggActivity::GetEggDataBasedGroup(int group) const {
  const auto& lists = GoldenEggsRewardData::Instance().typeData;
  // Groups count from 1 and the lists from 0, so group 3 is list 2. An empty group is refused as
  // well, which keeps the clamp below on a valid range.
  if (group < 1 || group > static_cast<int>(lists.size()) || lists[static_cast<std::size_t>(group - 1)].empty()) {
    engine::Log::Error("\"Data_GoldenEggsReward\" has no row in group ", group);
    return nullptr;
  }
  const std::vector<GoldenEggsRewardData>& rows = lists[static_cast<std::size_t>(group - 1)];
  std::vector<int> weights;
  weights.reserve(rows.size());
  for (const GoldenEggsRewardData& row : rows) weights.push_back(row.Rate);
  const int picked = MathHelper::GetRandomIndex(std::span<const int>(weights));
  // The pick is held to the list: of 4 rows, -1 becomes row 0 and 7 becomes row 3. The pointer
  // leads into the table itself, not to a copy.
  return &rows[static_cast<std::size_t>(std::clamp(picked, 0, static_cast<int>(rows.size()) - 1))];
}

void GoldenEggActivity::GetNormalReward(int index) {
  const GoldenEggsRewardData* row = nullptr;
  if (breakFirst) {
    // A first break takes a fixed row instead of a draw; when the row is missing, the draw below
    // steps in.
    const auto& first = GoldenEggsRewardData::Instance().typeData[0];
    if (first.size() > kFirstHitRow) row = &first[kFirstHitRow];
    else engine::Log::Error("\"Data_GoldenEggsReward\" group 1 lacks the first hit's row; a drawn row is given");
  }
  const int number = BreakingEggNumber();
  // Breaks 1 to 4 of a set draw from group 1, breaks 5 to 8 from group 2 and the ninth from group
  // 3, whichever egg was tapped.
  if (!row) row = GetEggDataBasedGroup(number < 5 ? 1 : number < kEggCount ? 2 : 3);
  if (!row) {
    // No prize table at all: the egg still breaks, for one coin, so the hammer buys something.
    CommitBreak(index, kRewardCoins, 1.f, "");
    return;
  }
  CommitBreak(index, row->Reward_Type, row->Reward_Value, "");
}

void GoldenEggActivity::GetWagmoorLevelRewardDollar(int eventNumber) {
  // The callback carries its own number. An answer counts for the waiting egg only while that
  // number is still the latest.
  const int request = ++cashRequest;
  WagmoorSDK::LaunchEvent(eventNumber, [this, request](bool success, const WagmoorSDK::RewardInCustomEvent& reward) {
    OnGetWagmoorLevelRewardDollarFinish(request, success, reward.RewardType, reward.RewardContent);
  });
}

void GoldenEggActivity::GiveUpCashAnswer() {
  if (!WaitingForCash()) return;
  engine::Log::Warning("The cash answer for the ninth egg did not come; the egg gets a table reward");
  // Cleared before the reward, because the commit runs the receiver, and a next break started
  // there would be refused while an egg still waits.
  const int index = std::exchange(moneyDataIndex, -1);
  // Makes the open request outdated, so its answer, if it still comes, takes the late branch and
  // cannot reward the egg twice.
  ++cashRequest;
  GetNormalReward(index);
}

void GoldenEggActivity::OnGetWagmoorLevelRewardDollarFinish(int request, bool success, int rewardType,
                                                             const std::string& content) {
  // A failed request and an unreadable amount both end as no cash, and the egg then falls back to
  // a table reward.
  const std::optional<float> cash = success ? ParseCash(content) : std::nullopt;
  if (success && !cash) engine::Log::Error("The cash answer's amount \"", content, "\" is not a cash value");
  if (request != cashRequest) {
    // Given up on already: the egg has its table reward; a paid answer still counts as paid, so
    // no later set asks again.
    if (cash) {
      Prefs::Instance().SetInt(PrefsKeyDef::GET_MONEY_COUNT, 1);
      Prefs::Instance().SetBool(PrefsKeyDef::NEED_PLAY_MAP_WAGMOOR_CASH_ANI, true);
      WagmoorSDK::UpdateUserInfo({});
    }
    return;
  }
  // Taken and cleared in one step: a second answer to the same request finds -1 and stops, and the
  // receiver is free to start the next break.
  const int index = std::exchange(moneyDataIndex, -1);
  if (index < 0) return;
  if (!cash) {
    GetNormalReward(index);
    return;
  }
  moneyDataValue = *cash;
  GameSensorsDataHelper::TrackWithLevelInfo(
      "bubble_cash_receive", {KV::New("cash_type", kCashType), KV::New("cash_number", moneyDataValue),
                              KV::New("cash_money", WagmoorSDK::GetCurrencyFlag())});
  // The report sends the SDK's own cash text, so it waits for the refresh and is left out when
  // that fails. The amount is kept in a member because the callback may run after this method has
  // returned.
  WagmoorSDK::UpdateUserInfo([this](bool refreshed) {
    if (refreshed) ReportCashReceived();
  });
  // Recorded as paid before the egg is stored. If the app ends in between, the ninth egg is still
  // whole, but breaking it again gives a table reward and not a second payment.
  Prefs::Instance().SetInt(PrefsKeyDef::GET_MONEY_COUNT, 1);
  Prefs::Instance().SetBool(PrefsKeyDef::NEED_PLAY_MAP_WAGMOOR_CASH_ANI, true);
  // A capped player is paid in the SDK's coins: the amount then carries no currency sign.
  const bool coins = rewardType == WagmoorSDK::RewardInCustomEvent::RewardTypeCoin;
  CommitBreak(index, kRewardCash, moneyDataValue,
              coins ? std::string() : WagmoorHelper::CurrencyFlagConverter(WagmoorSDK::GetCurrencyFlag()));
}

void GoldenEggActivity::ReportCashReceived() {
  Analytics& analytics = Analytics::Instance();
  const std::string value = analytics.Get103CashDollar(moneyDataValue);
  Statistic(CompanySDKID::Protocol103OperationCode::BUBBLE_DOLLAR_TOTAL, WagmoorSDK::GetCashText(),
            WagmoorSDK::GetCurrencyFlag(), "5");
  const int level = PrefsHelper::Instance().GetCurrentLevelId();
  Statistic(CompanySDKID::Protocol103OperationCode::BUBBLE_CASH_RECEIVE, value, std::to_string(level + 1), "2");
  Statistic(CompanySDKID::Protocol103OperationCode::BUBBLE_CASH_REMAIN, value, analytics.Get103CashDollar(), "2");
  analytics.LogReceiveCash(level, 2, moneyDataValue);
}

void GoldenEggActivity::CommitBreak(int index, int rewardType, float rewardValue, const std::string& moneyType) {
  // The reward first, then the egg with it, then the hammer: an end between two writes can only
  // leave the player a hammer richer, never a reward poorer.
  PayReward(rewardType, rewardValue);
  EggData& egg = (*eggDatas)[static_cast<std::size_t>(index)];
  egg = EggData{true, index, rewardType, rewardValue, moneyType};
  SaveEggData();
  // Raised before the statistics, so the report counts this egg: the third break of a set is sent
  // as 3.
  ++hitEggCount;
  // Reads the count again after the pay, so a hammer reward is kept: from 1 hammer, a reward of 2
  // makes 3, and this break leaves 2.
  SetHammerCount(HammerCount() - 1);
  SetTotalHitCount(TotalHitCount() + 1);
  DataStatistics(rewardType, rewardValue);
  if (OnRewardGet) {
    // The receiver may break the next egg from inside; it gets a fresh slot.
    std::function<void()> receiver = std::move(OnRewardGet);
    // A moved-from function is left in an unspecified state, so it is emptied explicitly;
    // otherwise the next check might find a receiver that has already run.
    OnRewardGet = nullptr;
    receiver();
  }
}

void GoldenEggActivity::PayReward(int rewardType, float rewardValue) {
  // Counted goods drop the fraction: 2.5 pays 2. Cash is not paid here, and its egg keeps the
  // exact value.
  const int amount = static_cast<int>(rewardValue);
  switch (rewardType) {
    case kRewardCoins: PrefsHelper::Instance().AddCoins(amount, false, false); break;
    case kRewardBomb: SpecialBubbleHelper::AddBombCount(amount); break;
    case kRewardBeam: SpecialBubbleHelper::AddBeamCount(amount); break;
    case kRewardHammer: SetHammerCount(HammerCount() + amount); break;
    case kRewardCash: break;  // the cash-reward SDK holds the cash itself
    default: engine::Log::Error("Golden egg reward type ", rewardType, " is unknown; nothing is paid"); break;
  }
}

int GoldenEggActivity::GetStatisticsIndex(int rewardType, float rewardValue) const {
  // A first break is reported as 10 whatever it gave, so this test comes before the type.
  if (breakFirst) return 10;
  // Amounts 1, 2, 4, 6 and 8 give 1, 2, 3, 4 and 5. The 1 needs its own case, since 1 / 2 + 1
  // happens to fit but a fraction such as 1.5 would share it only through the formula.
  if (rewardType == kRewardCoins) return rewardValue == 1.f ? 1 : static_cast<int>(rewardValue) / 2 + 1;
  // Other types follow the coin numbers: type 2 gives 6 and type 5 gives 9.
  return rewardType + 4;
}

std::string GoldenEggActivity::SwitchReward(int index) {
  // The numbers are those of GetStatisticsIndex, so a change there has to be matched here. A
  // number without a label is sent as digits.
  switch (index) {
    case 1: return "1金币";
    case 2: return "2金币";
    case 3: return "4金币";
    case 4: return "6金币";
    case 5: return "8金币";
    case 6: return "炸弹";
    case 7: return "激光";
    case 8: return "锤子";
    case 9: return "现金奖励";
    case 10: return "首次奖励（4金币）";
    default: return std::to_string(index);
  }
}

void GoldenEggActivity::DataStatistics(int rewardType, float rewardValue) {
  const int i = GetStatisticsIndex(rewardType, rewardValue);
  Statistic(CompanySDKID::Protocol103OperationCode::BUBBLE_GOLDENEGG_BREAK, std::to_string(i),
            std::to_string(hitEggCount), std::to_string(TotalHitCount()));
  GameSensorsDataHelper::Track("bubble_goldenegg_break", {KV::New("break_type", SwitchReward(i)),
                                                          KV::New("break_number", hitEggCount),
                                                          KV::New("break_totle", TotalHitCount())});
}

bool GoldenEggActivity::ShowScreen(Screen screen, MapLayer* /*map*/) {
  if (screen != Screen::Main || !HasOpen()) return false;
  return GoldenEggDialog::Show() != nullptr;
}

int GoldenEggActivity::EntryBadge() const {
  // Reads the stored count when the cache is empty but leaves the cache unfilled, since this
  // method is const.
  return hammerCount >= 0 ? hammerCount : Prefs::Instance().GetInt(PrefsKeyDef::HAMMER_COUNT, 0);
}

void GoldenEggActivity::OnAppStart() {
  hammerCountFlag = 0;
  // Back to "not read yet", so the next use takes the counts from the preferences; the egg set is
  // dropped for the same reason.
  hammerCount = -1;
  totalHitCount = -1;
  hitEggCount = 0;
  eggDatas.reset();
  moneyDataIndex = -1;
  moneyDataValue = 0.f;
  OnRewardGet = nullptr;
  breakFirst = false;
  // Raised rather than reset, so an answer to a request made before this start cannot match and is
  // treated as late.
  ++cashRequest;
}

}  // namespace bubble
