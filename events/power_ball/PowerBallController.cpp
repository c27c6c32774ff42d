/*
 * Keeps the lottery's numbers, issues and draws, and saves them in Prefs. Counted levels earn a
 * pick, AddNewBall spends it, and each new day moves the pair of issue numbers on. GetWinningNum
 * does not draw freely: it first decides how many of the player's numbers match, then builds a
 * result with that many matches and stores the prize. LoadData must run before saved state is
 * used. ResetData starts a new round, while a stored prize outlives it until ClearPendingPrize.
 */
#include "events/power_ball/PowerBallController.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/common/ExtensionMethods.h"
#include "core/common/GameConfig.h"
#include "core/common/KV.h"
#include "core/common/MathHelper.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/JsonSerialization.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/LuckyBallData.h"
#include "economy/RewardDialog.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "services/sdk/WagmoorHelper.h"
#include "services/sdk/WagmoorRewardAniDialog.h"

namespace bubble {
namespace {

// A key never saved reads as "{}", an empty record. Text that does not parse also gives an empty
// record, so one damaged key does not stop the others from loading; the stored text itself stays
// until the next save.
template <class Record>
Record ReadSaved(const char* key, const char* what) {
  const std::string text = Prefs::Instance().GetString(key, "{}");
  try {
    return Record::FromJson(text);
  } catch (const std::exception& e) {
    engine::Log::Error("Power ball: the saved ", what, " (", key, ") does not read and is dropped: ", e.what());
    return Record();
  }
}

bool IsBall(int n) { return n >= 0 && n < PowerBallController::kBallCount; }

bool Contains(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

std::vector<int> AllBalls() {
  std::vector<int> all(PowerBallController::kBallCount);
  for (int i = 0; i < PowerBallController::kBallCount; ++i) all[static_cast<std::size_t>(i)] = i;
  return all;
}

/// The saved numbers as the rules allow them: at most six, each of 0..48, the main ones distinct.
std::vector<int> SaneNumbers(const std::vector<int>& saved) {
  // For example, 7, 7, 60, 3, 9, 12, 20, 7 becomes 7, 3, 9, 12, 20, 7: the second 7 repeats a main
  // number and 60 is out of range, but the last 7 lands in the special's place, where a repeat is
  // allowed.
  std::vector<int> out;
  for (int n : saved) {
    if (out.size() == PowerBallController::kAllBalls) break;
    const bool special = out.size() == PowerBallController::kSpecialIndex;
    if (!IsBall(n) || (!special && Contains(out, n))) {
      engine::Log::Error("Power ball: the saved number ", n, " breaks the rules and is dropped");
      continue;
    }
    out.push_back(n);
  }
  if (saved.size() > out.size() && saved.size() > PowerBallController::kAllBalls)
    engine::Log::Error("Power ball: more than six saved numbers; the first six are kept");
  return out;
}

void Statistic(const char* code, int object) {
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, code, std::to_string(object), "", "");
}

std::string Yesterday() { return MathHelper::GetSomeDay(TimeHelper::GetTimeNow(), -1); }

}  // namespace

PowerBallController& PowerBallController::Instance() {
  static PowerBallController instance;
  return instance;
}

// Field and saved value change together, so the count needs no SaveData; the same holds for the
// level count below.
void PowerBallController::SetUserChooseCount(int count) {
  userChooseCount = count;
  Prefs::Instance().SetInt(PrefsKeyDef::POWER_BALL_USER_CHOOSE_COUNT, count);
}

void PowerBallController::SetUserNeedLevelCount(int count) {
  userNeedLevelCount = count;
  Prefs::Instance().SetInt(PrefsKeyDef::POWER_BALL_USER_NEED_LEVEL_COUNT, count);
}

// The issues are loaded before the pair of issue numbers, because the fallback for a bad pair
// takes the highest key among them. With no issues at all it gives kFirstIssue and 0, the pair
// InitIssuePowerBalls starts from.
void PowerBallController::LoadData() {
  userChooseBall = SaneNumbers(ReadSaved<JsonSerialization<int>>(PrefsKeyDef::POWER_BALL_USER_DATA, "numbers").ToList());
  issuePowerBalls.clear();
  for (const auto& [issue, data] :
       ReadSaved<JsonSerialization<int, PowerBallData>>(PrefsKeyDef::POWER_BALL_ISSUE_DATA, "issues").ToDictionary())
    issuePowerBalls[issue] = data;
  const std::vector<int> issues =
      ReadSaved<JsonSerialization<int>>(PrefsKeyDef::POWER_BALL_LAST_CURRENT_ISSUE_DATA, "issue numbers").ToList();
  if (issues.size() == 2) {
    lastAndCurrentIssue = {issues[0], issues[1]};
  } else {
    if (!issues.empty()) engine::Log::Error("Power ball: the saved issue numbers are not two; the newest issue is used");
    // Without the two numbers the newest issue known stands for both (nothing older is drawn).
    const int newest = issuePowerBalls.empty() ? 0 : issuePowerBalls.rbegin()->first;
    lastAndCurrentIssue = {issuePowerBalls.empty() ? kFirstIssue : newest, newest};
  }
  Prefs& prefs = Prefs::Instance();
  // Saved counts are forced into the range the rules can produce: no more picks than numbers, and
  // at most the five levels that GetNeedLevelCount asks.
  userChooseCount = std::clamp(prefs.GetInt(PrefsKeyDef::POWER_BALL_USER_CHOOSE_COUNT, 0), 0, kAllBalls);
  userNeedLevelCount = std::clamp(prefs.GetInt(PrefsKeyDef::POWER_BALL_USER_NEED_LEVEL_COUNT, 1), 0, 5);
  sameBalls.clear();
  OnMoneyGet = nullptr;
}

// Resets only the fields in memory; the values in Prefs stay, and a later LoadData would bring
// them back.
void PowerBallController::ResetForTest() {
  issuePowerBalls.clear();
  userChooseBall.clear();
  lastAndCurrentIssue = {kFirstIssue, 0};
  sameBalls.clear();
  OnMoneyGet = nullptr;
  testBallNum = 0;
  userChooseCount = 0;
  userNeedLevelCount = 1;
}

// The two flags choose which part is written. The issues and the pair pointing into them are
// written together, so that the pair does not name an issue missing from the saved map.
void PowerBallController::SaveData(bool user, bool issue) {
  Prefs& prefs = Prefs::Instance();
  if (user) prefs.SetString(PrefsKeyDef::POWER_BALL_USER_DATA, JsonSerialization<int>(userChooseBall).ToJson());
  if (issue) {
    prefs.SetString(PrefsKeyDef::POWER_BALL_ISSUE_DATA, JsonSerialization<int, PowerBallData>(issuePowerBalls).ToJson());
    prefs.SetString(PrefsKeyDef::POWER_BALL_LAST_CURRENT_ISSUE_DATA,
                    JsonSerialization<int>({lastAndCurrentIssue[0], lastAndCurrentIssue[1]}).ToJson());
  }
}

// Seeds the lottery once: kFirstIssue gets finished random numbers dated yesterday, so there is a
// past result from the first day, and issue 0 stays empty until it is drawn. Existing issues are
// left alone.
void PowerBallController::InitIssuePowerBalls() {
  if (!issuePowerBalls.empty()) return;
  issuePowerBalls[kFirstIssue] = PowerBallData{BallListToStr(GetRandomBalls()), Yesterday()};
  issuePowerBalls[0] = PowerBallData{"", TimeHelper::GetDateNow()};
  lastAndCurrentIssue = {kFirstIssue, 0};
  SaveData(false, true);
}

// From the pair 0, 1, day 2 gives 1, 2 when no draw waits, but 0, 2 when one does. An issue
// already known under the new number keeps its contents.
void PowerBallController::UpdateNewDayData(int newCount, bool needRewardBefore) {
  issuePowerBalls.try_emplace(newCount, PowerBallData{"", TimeHelper::GetDateNow()});
  // While a draw waits, it still settles the issue in which the numbers were chosen.
  if (!needRewardBefore) lastAndCurrentIssue[0] = lastAndCurrentIssue[1];
  lastAndCurrentIssue[1] = newCount;
  SaveData(false, true);
}

// Each call counts one level down and grants a pick at zero. With two levels needed, the first
// call only lowers the count to 1 and the second grants the pick. Nothing is counted while a pick
// is unspent or once all six numbers are held.
void PowerBallController::UpdateChooseCount() {
  if (userChooseCount != 0 || userChooseBall.size() >= kAllBalls) return;
  SetUserNeedLevelCount(userNeedLevelCount - 1);
  if (userNeedLevelCount > 0) return;
  const int number = static_cast<int>(userChooseBall.size()) + 1;
  Statistic("bubble_luckyball_collect", number);
  GameSensorsDataHelper::Track("bubble_luckyball_collect", {KV::New("luckyball_number", number)});
  SetUserChooseCount(userChooseCount + 1);
}

// Spends one pick on a number and returns false, changing nothing, without a pick, with six
// numbers held or for a number out of range. Repeats are not checked here: the caller must not
// pass a main number already held, since SaneNumbers would drop it at the next load.
bool PowerBallController::AddNewBall(int num) {
  if (userChooseBall.size() >= kAllBalls || userChooseCount <= 0) return false;
  if (!IsBall(num)) {
    engine::Log::Error("Power ball: ", num, " is no number of the lottery; not taken");
    return false;
  }
  const int number = static_cast<int>(userChooseBall.size()) + 1;
  Statistic("bubble_luckyball_pick", number);
  GameSensorsDataHelper::Track("bubble_luckyball_pick", {KV::New("luckyball_number", number)});
  userChooseBall.push_back(num);
  SetUserChooseCount(userChooseCount - 1);
  // Must follow the push, because the cost depends on how many numbers are now held: after the
  // third pick the next one costs two levels, not one.
  SetUserNeedLevelCount(GetNeedLevelCount());
  SaveData(true, false);
  return true;
}

// By numbers held: the second and third picks cost one level each, the fourth and fifth two each,
// and the sixth, the special, five. The first pick's single level is set by ResetData.
int PowerBallController::GetNeedLevelCount() const {
  if (userChooseBall.size() < 3) return 1;
  if (userChooseBall.size() < 5) return 2;
  return 5;
}

// With level 40 the highest unlocked and two levels still needed, the next number comes at level
// 42.
int PowerBallController::GetNextBallLevel() const {
  return PrefsHelper::Instance().GetMaxUnlockedLevelId() + userNeedLevelCount;
}

// Reports the first look once and records it; code that only wants to know the state must use
// PeekStateIndex, or the first look is used up.
int PowerBallController::GetStateIndex() {
  const int state = PeekStateIndex();
  if (state == kFirstLook) Prefs::Instance().SetBool(PrefsKeyDef::FIRST_OPEN_POWERBALL, true);
  return state;
}

// The order of the tests is the priority. A waiting draw comes before an unspent pick, and a
// stored prize counts as a waiting draw even after ResetData has cleared the flag. For the first
// look only the key's existence matters, not its value.
int PowerBallController::PeekStateIndex() const {
  if (!engine::SettingsStore::Shared().HasKey(PrefsKeyDef::FIRST_OPEN_POWERBALL)) return kFirstLook;
  if (Prefs::Instance().GetBool(PrefsKeyDef::POWER_BALL_NEED_REWARD, false) || GetPendingPrize()) return kDrawWaiting;
  if (userChooseBall.size() >= kAllBalls) return kAllPicked;
  if (userChooseCount > 0) return kPickAvailable;
  return kWaitLevels;
}

// An unknown issue gets random numbers that are saved at once, so asking again returns the same
// result. A known issue that is not yet drawn is returned with empty numbers.
PowerBallData PowerBallController::GetIssueBallList(int index) {
  if (auto it = issuePowerBalls.find(index); it != issuePowerBalls.end()) return it->second;
  PowerBallData made{BallListToStr(GetRandomBalls()), Yesterday()};
  issuePowerBalls[index] = made;
  SaveData(false, true);
  return made;
}

std::vector<int> PowerBallController::MainBalls() const {
  std::vector<int> mains = userChooseBall;
  if (mains.size() >= kAllBalls) mains.resize(kSpecialIndex);
  return mains;
}

// Draws the older issue of the pair, once: numbers already stored are returned as they are, so
// reopening the screen cannot change the result or create a second prize.
PowerBallData PowerBallController::GetWinningNum() {
  const int issue = lastAndCurrentIssue[0];
  auto it = issuePowerBalls.find(issue);
  if (it == issuePowerBalls.end()) {
    engine::Log::Error("Power ball: the issue to draw (", issue, ") is unknown; it is drawn as of today");
    it = issuePowerBalls.emplace(issue, PowerBallData{"", TimeHelper::GetDateNow()}).first;
  }
  PowerBallData& item = it->second;
  if (!item.balls.empty()) return item;

  const bool six = userChooseBall.size() >= kAllBalls;
  int same = GetSameBall();
  int special = 0;
  bool specialMatched = false;
  // The special may use up one of the matches. With three matches decided, a matching special
  // leaves two for the main numbers; otherwise all three are main numbers and GetLastBall avoids
  // the player's special.
  if (same >= 1 && six && engine::Random::Shared().Range(0, 100) <= kSpecialMatchDraw) {
    special = userChooseBall[kSpecialIndex];
    specialMatched = true;
    --same;
  } else {
    special = GetLastBall(userChooseBall);
  }
  // Comes after the special is decided, since that may have lowered the count, and before the
  // prize is saved, since it fills sameBalls.
  std::vector<int> balls = GetFiveBall(same, userChooseBall);
  balls.push_back(special);
  item.balls = BallListToStr(balls);
  SaveData(false, true);
  // The prize keeps its own record of the player's numbers, so ResetData can clear the picks while
  // the prize still waits.
  SavePendingPrize(PendingPrize{issue, userChooseBall, sameBalls, specialMatched});
  return item;
}

void PowerBallController::SavePendingPrize(const PendingPrize& prize) {
  const nlohmann::json record{{"issue", prize.issue},
                              {"userBalls", prize.userBalls},
                              {"sameBalls", prize.sameBalls},
                              {"special", prize.specialMatched}};
  Prefs::Instance().SetString(PrefsKeyDef::POWER_BALL_PENDING_PRIZE, record.dump());
}

// The saved prize is checked against itself: matched numbers must be among the player's numbers
// and count once, and a special match needs all six. If 4 is held, matches 4, 4, 50 become just 4.
// A missing field or wrong type throws inside the try and gives no prize.
std::optional<PowerBallController::PendingPrize> PowerBallController::GetPendingPrize() const {
  const std::string text = Prefs::Instance().GetString(PrefsKeyDef::POWER_BALL_PENDING_PRIZE, "");
  if (text.empty()) return std::nullopt;
  try {
    const nlohmann::json record = nlohmann::json::parse(text);
    PendingPrize prize;
    prize.issue = record.at("issue").get<int>();
    prize.userBalls = SaneNumbers(record.at("userBalls").get<std::vector<int>>());
    for (int n : record.at("sameBalls").get<std::vector<int>>())
      if (Contains(prize.userBalls, n) && !Contains(prize.sameBalls, n)) prize.sameBalls.push_back(n);
    prize.specialMatched = record.at("special").get<bool>() && prize.userBalls.size() >= kAllBalls;
    return prize;
  } catch (const std::exception& e) {
    engine::Log::Error("Power ball: the saved prize (", PrefsKeyDef::POWER_BALL_PENDING_PRIZE,
                       ") does not read and is dropped: ", e.what());
    return std::nullopt;
  }
}

void PowerBallController::ClearPendingPrize() { Prefs::Instance().RemoveKey(PrefsKeyDef::POWER_BALL_PENDING_PRIZE); }

// Numbers 3, 17 and 48 become "3,17,48"; no numbers give an empty text, which is how an undrawn
// issue is recognised.
std::string PowerBallController::BallListToStr(const std::vector<int>& balls) {
  std::string text;
  for (std::size_t i = 0; i < balls.size(); ++i) text += (i ? "," : "") + std::to_string(balls[i]);
  return text;
}

// The reverse of BallListToStr. A bad part is logged and skipped, so "3,x,17" gives 3 and 17; a
// trailing comma counts as one more, empty part and is logged too.
std::vector<int> PowerBallController::BallStrToList(const std::string& text) {
  std::vector<int> out;
  if (text.empty()) return out;
  std::size_t from = 0;
  while (from <= text.size()) {
    const std::size_t comma = std::min(text.find(',', from), text.size());
    const std::string_view part(text.data() + from, comma - from);
    int n = -1;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
    if (ec != std::errc() || end != part.data() + part.size() || !IsBall(n))
      engine::Log::Error("Power ball: \"", part, "\" in the numbers \"", text, "\" is no number of the lottery");
    else
      out.push_back(n);
    from = comma + 1;
  }
  return out;
}

// Asks the SDK for a prize and passes its amount to the receiver, or 0 for a refusal or an
// unreadable amount. If the request cannot start, the receiver gets 0 before this method returns,
// so callers must be ready for an immediate answer.
void PowerBallController::GetMoneyReward(float dollarID, std::function<void(float)> onMoneyGet) {
  OnMoneyGet = std::move(onMoneyGet);
  // The draw passes 0 for its one prize, event 26; another id asks for that event.
  const int event = dollarID > 0 ? static_cast<int>(dollarID) : kPrizeEvent;
  const bool asked = WagmoorHelper::IsSDKReady() && WagmoorHelper::LaunchPrize(event, [](const WagmoorHelper::Prize& prize) {
    PowerBallController& self = Instance();
    float value = 0;
    if (prize.paid) {
      const std::string& amount = prize.amount;
      const auto [end, ec] = std::from_chars(amount.data(), amount.data() + amount.size(), value);
      // The whole text must be a number: "12.5" counts, "12.5 USD" does not. Writing the test as a
      // negated comparison also rejects NaN, which a plain "less than 0" would let through.
      if (ec != std::errc() || end != amount.data() + amount.size() || !(value >= 0)) {
        engine::Log::Error("Power ball: the prize \"", amount, "\" is not an amount; counted as none");
        value = 0;
      }
    }
    // A paid prize shows its treasure even when the answer comes too late; a refusal that nobody
    // waits for any more (it was given up) shows nothing.
    if (value > 0) ShowWagmoorReward(prize.treasureType ? prize.treasureType : WagmoorHelper::kTreasureCoin, prize.amount);
    else if (self.OnMoneyGet) ShowWagmoorReward(0, "");
    // The receiver is moved out before it runs, because it may start another request, and that
    // would replace the field's function in the middle of its own call.
    if (auto receiver = std::move(self.OnMoneyGet)) receiver(value);
  });
  if (asked) return;
  ShowWagmoorReward(0, "");
  if (auto receiver = std::move(OnMoneyGet)) receiver(0);
}

void PowerBallController::ShowWagmoorReward(int type, const std::string& reward) {
  if (type == 0) RewardDialog::Show(0, RewardDialog::kCashLoading, false);
  else WagmoorRewardAniDialog::Show(type, reward);
}

// Starts a new round: no numbers, no pick, and one level to the first. Issues and a stored prize
// are not touched, so the last result can still be shown and paid.
void PowerBallController::ResetData() {
  Prefs::Instance().SetBool(PrefsKeyDef::POWER_BALL_NEED_REWARD, false);
  SetUserChooseCount(0);
  SetUserNeedLevelCount(1);
  userChooseBall.clear();
  SaveData(true, false);
}

// Fills the player's numbers with distinct random ones for testing. A non-zero count gives all six
// and is remembered as the match count GetSameBall uses in debug builds; zero gives five and a
// pick for the special.
void PowerBallController::TestBall(int count) {
  userChooseBall.clear();
  testBallNum = count;
  std::vector<int> pool = AllBalls();
  const int take = count != 0 ? kAllBalls : kMainBalls;
  for (int i = 0; i < take; ++i) {
    const int index = engine::Random::Shared().Range(0, static_cast<int>(pool.size()));
    userChooseBall.push_back(pool[static_cast<std::size_t>(index)]);
    pool.erase(pool.begin() + index);
  }
  if (count == 0) SetUserChooseCount(1);
  SaveData(true, false);
}

int PowerBallController::GetSameBall() {
  if (userChooseBall.size() < kAllBalls) return 0;
  // The weighted pick chooses a row: row p of the table for position p.
  std::vector<int> weights;
  std::vector<int> values;
  for (const auto& [id, row] : LuckyBallData::Instance().dataMap) {
    // Both lists grow in step, so a position in one names the same row in the other. With rates
    // 70, 20, 10 for 0, 1, 2 matches, position 1 means one match.
    weights.push_back(row.Rate);
    values.push_back(row.SameBall);
  }
  int same = 0;
  if (!values.empty()) {
    const int p = MathHelper::GetRandomIndex(weights);
    same = values[static_cast<std::size_t>(std::clamp(p, 0, static_cast<int>(values.size()) - 1))];
  } else {
    engine::Log::Error("Power ball: ", LuckyBallData::kFileName, " has no rows; no match");
  }
  if (GameConfig::debug_version && testBallNum != 0) same = testBallNum;
  // Six main matches cannot be built from five main numbers; a special match may make up the sixth.
  return std::clamp(same, 0, kAllBalls);
}

// Leaves out the player's special, so a special drawn here cannot match it by chance. With fewer
// than six numbers held there is no special to avoid, and all 49 stay possible.
int PowerBallController::GetLastBall(const std::vector<int>& removeNums) {
  std::vector<int> remain = AllBalls();
  if (removeNums.size() >= kAllBalls)
    remain.erase(std::remove(remain.begin(), remain.end(), removeNums[kSpecialIndex]), remain.end());
  return GetRandomNum(remain);
}

// Builds the five main numbers with the wanted matches and records those in sameBalls. For two
// matches from 5, 11, 23, 30, 44 it may take 11 and 44; 5, 23 and 30 remain in the pool.
std::vector<int> PowerBallController::GetFiveBall(int sameBall, const std::vector<int>& userBalls) {
  sameBalls.clear();
  std::vector<int> pool = userBalls;
  if (pool.size() >= kAllBalls) pool.resize(kSpecialIndex);
  std::vector<int> five;
  const int take = std::min(sameBall, static_cast<int>(pool.size()));
  if (take < sameBall) engine::Log::Error("Power ball: ", sameBall, " matches asked of ", pool.size(), " numbers");
  for (int i = 0; i < take; ++i) {
    const int index = engine::Random::Shared().Range(0, static_cast<int>(pool.size()));
    const int n = pool[static_cast<std::size_t>(index)];
    five.push_back(n);
    sameBalls.push_back(n);
    pool.erase(pool.begin() + index);
  }
  // The pool now holds only the player's unmatched main numbers. Passing them as excluded keeps
  // the fill from adding matches by accident.
  GetRemainFiveBall(five, pool);
  // The matches were added first; without the shuffle they would always stand at the front of the
  // result.
  ExtensionMethods::Shuffle(five);
  return five;
}

void PowerBallController::GetRemainFiveBall(std::vector<int>& fiveBalls, const std::vector<int>& removeBall) {
  const std::vector<int> all = AllBalls();
  // Numbers already chosen are excluded too, so the five stay distinct. With five main numbers
  // held, 44 candidates remain, more than enough to fill the row.
  std::vector<int> candidates = MathHelper::RemoveAll(MathHelper::RemoveAll(all, removeBall), fiveBalls);
  while (fiveBalls.size() < kMainBalls && !candidates.empty()) {
    const int index = engine::Random::Shared().Range(0, static_cast<int>(candidates.size()));
    fiveBalls.push_back(candidates[static_cast<std::size_t>(index)]);
    candidates.erase(candidates.begin() + index);
  }
}

int PowerBallController::GetRandomNum(const std::vector<int>& remainBall) {
  // Avoids indexing an empty list. The 0 returned is itself a valid ball, so callers should pass a
  // list with entries; GetLastBall's has at least 48.
  if (remainBall.empty()) return 0;
  return remainBall[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(remainBall.size())))];
}

std::vector<int> PowerBallController::GetRandomBalls() {
  std::vector<int> pool = AllBalls();
  std::vector<int> balls;
  for (int i = 0; i < kMainBalls; ++i) {
    const int index = engine::Random::Shared().Range(0, static_cast<int>(pool.size()));
    balls.push_back(pool[static_cast<std::size_t>(index)]);
    pool.erase(pool.begin() + index);
  }
  // Drawn from the full range rather than the reduced pool, so the special may equal one of the
  // five main numbers.
  balls.push_back(engine::Random::Shared().Range(0, kBallCount));
  return balls;
}

}  // namespace bubble
