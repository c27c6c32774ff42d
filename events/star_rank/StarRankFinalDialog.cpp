/*
 * Shows the final standings and pays the reward in steps that depend on their order. OnShow
 * settles the rank and copies its reward into members; "Collect" then takes control and starts
 * both a timeout and the cash request, either of which leads to Pay. Pay clears the due flag and
 * queues the follow-up dialogs as functions. RunNext opens the first one, and each
 * OnTranslucentShow continues with the next, until the last entry closes this screen after a
 * delay.
 */
#include "events/star_rank/StarRankFinalDialog.h"

#include <charconv>
#include <chrono>
#include <optional>
#include <vector>

#include "core/common/KV.h"
#include "core/common/MathHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/PackGetDialog.h"
#include "economy/SpecialBubbleHelper.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "events/StarRankListController.h"
#include "events/star_rank/StarRankDialog.h"
#include "events/star_rank/StarRankLeagueDialog.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "services/sdk/WagmoorHelper.h"
#include "services/sdk/WagmoorSDK.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kCloseTimer = "StarRankFinalClose";
constexpr const char* kCashWaitTimer = "StarRankFinalCashWait";
constexpr int kRewardRanks = 5;

void Statistic(const char* code, const std::string& object, const std::string& entrance, const std::string& tab) {
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, code, object, entrance, tab);
}

/// "month/day/year", the year possibly followed by "-" and the time of day (the stored dates are
/// "3/10/2024-09:30:00").
std::optional<std::chrono::sys_days> ReadDate(const std::string& text) {
  std::vector<int> parts;
  std::size_t from = 0;
  // Allowing `from` to equal the size lets a trailing slash produce an empty part, which fails to
  // parse. Collecting up to four parts lets the count check below reject "3/10/2024/5".
  while (from <= text.size() && parts.size() < 4) {
    const std::size_t slash = std::min(text.find('/', from), text.size());
    int n = 0;
    const char* stop = text.data() + slash;
    const auto [end, ec] = std::from_chars(text.data() + from, stop, n);
    // Only the third part, when it is also the last, may stop early at "-". "3/10/2024-09:30:00"
    // therefore gives 3, 10 and 2024, and the time is ignored.
    const bool year = parts.size() == 2 && slash == text.size();
    if (ec != std::errc() || (end != stop && !(year && *end == '-'))) return std::nullopt;
    parts.push_back(n);
    from = slash + 1;
  }
  if (parts.size() != 3) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{parts[2]}, std::chrono::month{static_cast<unsigned>(parts[0])},
                                         std::chrono::day{static_cast<unsigned>(parts[1])}};
  // Rejects numbers that form no calendar day, such as 2/30/2024.
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days{date};
}

}  // namespace

StarRankFinalDialog* StarRankFinalDialog::Show() { return ShowDialog<StarRankFinalDialog>(); }

std::string StarRankFinalDialog::DateGap(const std::string& start, const std::string& end) {
  // "0" is the default for a date that was never stored, so it gives no gap without logging an
  // error.
  if (start == "0" || end == "0") return "0";
  const auto from = ReadDate(start), to = ReadDate(end);
  if (!from || !to) {
    engine::Log::Error("League: the dates \"", start, "\" and \"", end, "\" are not month/day/year; no gap");
    return "0";
  }
  // Times of day are dropped, so this counts calendar days: "3/10/2024-09:30:00" to
  // "3/17/2024-08:00:00" gives "7". An end before the start gives a negative number.
  return std::to_string((*to - *from).count());
}

void StarRankFinalDialog::OnShow() {
  Dialog::OnShow();
  ReleaseControl();
  StarRankListController& league = StarRankListController::Instance();
  // Must come before the rank is read, because the rank, the standings and the reward below all
  // depend on its result.
  league.UserRankDown(true);
  rank = league.rankUserData.rank;
  const int group = league.userGroup;
  Prefs& prefs = Prefs::Instance();
  const std::string start = prefs.GetString(PrefsKeyDef::STAR_RANK_START_DATE, "0");
  const std::string end = prefs.GetString(PrefsKeyDef::STAR_RANK_END_DATE, "0");
  const std::string gap = DateGap(start, end);
  Statistic("bubble_tournament_result", std::to_string(rank), std::to_string(group), "");
  Statistic("bubble_tournament_date", gap, end, start);
  GameSensorsDataHelper::Track("bubble_tournament_date", {KV::New("date_start", start), KV::New("date_end", end),
                                                          KV::New("date_length", gap)});
  StarRankDialog::ShowRankList(rows.get());
  StarRankDialog::ShowGroup(group, groupSprites, groupImage.get(), groupText.get(), groupTitle.get());
  TextLocalizer::Apply(title.get(), "Tournament_Final");
  TextLocalizer::Apply(collectText.get(), "Boss_btn_Collect");

  // GetReward needs this argument, but the value is not used here; the rows work out their own
  // cash column. The reward is kept in members because "Collect" pays it later.
  int topSix = 0;
  const StarRankRewardData reward = league.GetReward(rank, topSix);
  coinsNum = reward.coin;
  bombNum = reward.bomb;
  beamNum = reward.beam;
  moneyNum = static_cast<float>(reward.money);
  // Ranks 1 to 5 are reported as themselves and everything else as 6, so rank 3 gives "3" and both
  // rank 9 and rank 0 give "6".
  GameSensorsDataHelper::Track("bubble_tournament_result",
                               {KV::New("result_rank", rank), KV::New("result_type", StarRankListController::SwitchGroup(group)),
                                KV::New("result_reward", std::to_string(rank >= 1 && rank <= kRewardRanks ? rank : 6))});
}

void StarRankFinalDialog::OnClick(engine::GameObject* go) {
  // CanClickButton is false while control is held, which keeps a second "Collect" from starting
  // another request.
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "Ranking") {
    StarRankLeagueDialog::Show();
  } else if (name == "Exit") {
    Dismiss();
  } else if (name == "Collect") {
    GetControl();
    engine::Handle<StarRankFinalDialog> self(this);
    // An answer that never comes pays the rest without cash; a late one then finds nobody waiting.
    Invoke(kCashWaitTimer, kCashWaitSeconds, [self] {
      engine::Log::Warning("League reward: no cash answer; paying without cash");
      StarRankListController::Instance().OnMoneyGet = nullptr;
      if (StarRankFinalDialog* d = self.get()) d->Pay(0);
    });
    // Requested only after the timer is set, because GetMoneyReward can answer before it returns,
    // for instance when the SDK is not ready. Pay then cancels a timer that already exists; in the
    // other order the timer would survive and pay a second time.
    StarRankListController::Instance().GetMoneyReward(moneyNum, [self](float cash) {
      if (StarRankFinalDialog* d = self.get()) d->Pay(cash);
    });
  }
}

void StarRankFinalDialog::OnBackPressed() {
  // Not while the cash is asked for: the screen pays when the answer comes.
  if (CanClickButton()) Dialog::OnBackPressed();
}

void StarRankFinalDialog::Pay(float cash) {
  // Stops the timeout, which would otherwise call Pay again after the cash has arrived.
  CancelInvoke(kCashWaitTimer);
  moneyNum = cash;
  dialogs.clear();
  // Paid now, so the reward is no longer due whatever happens to the dialogs below.
  Prefs::Instance().SetBool(PrefsKeyDef::STAR_RANK_NEED_REWARD, false);
  // Copied to locals so that the queued functions own their amounts and don't read this dialog's
  // members later.
  const int coins = coinsNum, bombs = bombNum, beams = beamNum;
  // Either booster selects the pack dialog: 100 coins with 2 bombs are credited here and shown
  // together. 100 coins alone take the next branch, where AddCoins runs only when its queue entry
  // does.
  if (bombs != 0 || beams != 0) {
    PrefsHelper::Instance().AddCoins(coins, false, false);
    SpecialBubbleHelper::AddBombCount(bombs);
    SpecialBubbleHelper::AddBeamCount(beams);
    std::vector<std::string> money;
    if (cash > 0) money.push_back(WagmoorHelper::CurrencyFlagConverter(WagmoorSDK::GetCurrencyFlag()) +
                                  WagmoorHelper::HandleWagmoorCashStringForDiffrentCountry(cash));
    // Returns whether a dialog opened. If none did, RunNext goes straight on, since no closing
    // dialog would resume the queue.
    dialogs.emplace_back([coins, bombs, beams, money] { return PackGetDialog::Show({coins, bombs, beams}, money) != nullptr; });
  } else if (coins > 0) {
    dialogs.emplace_back([coins] { return PrefsHelper::Instance().AddCoins(coins, true, false); });
  } else {
    engine::Log::Info("League: rank ", rank, " has no reward");
  }
  StarRankListController& league = StarRankListController::Instance();
  Statistic("bubble_tournament_reward", std::to_string(rank), std::to_string(league.userGroup), "");
  engine::Handle<StarRankFinalDialog> self(this);
  // Queued last in every case, even without a reward, so the screen closes by itself. Control is
  // released only when the timer fires, which blocks the buttons and the back key until then.
  dialogs.emplace_back([self] {
    if (StarRankFinalDialog* d = self.get())
      d->Invoke(kCloseTimer, kCloseDelaySeconds, [self] {
        if (StarRankFinalDialog* dialog = self.get()) {
          dialog->ReleaseControl();
          dialog->Dismiss();
        }
      });
    return true;
  });
  RunNext();
}

// Runs entries until one returns true, meaning it has something on screen or a timer pending. Each
// entry is removed before it is called, so a nested RunNext cannot run it twice.
void StarRankFinalDialog::RunNext() {
  while (!dialogs.empty()) {
    std::function<bool()> next = std::move(dialogs.front());
    dialogs.pop_front();
    if (next()) return;
  }
}

void StarRankFinalDialog::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  // Before "Collect" the queue is empty, so returning from the explanation opened by "Ranking"
  // does nothing here.
  RunNext();
}

}  // namespace bubble
