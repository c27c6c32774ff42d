/*
 * Shows one draw of the lottery and sees that its prize is handed over once. OnShow settles which
 * draw is shown, fills the rows and starts named timers; the result is fixed from then on, and the
 * animation only reveals it. The relay's end event or the fallback timer leads to OnDrawEnd, which
 * marks the matches and calls GetReward, while closing early leads to SettleQuietly instead. These
 * paths share prizeSettled, which the first one sets and the others check. Dialogs that follow a
 * refused cash prize wait in a queue, and OnTranslucentShow opens them one after another.
 */
#include "events/power_ball/PowerBallDrawDialog.h"

#include <algorithm>

#include "core/common/GameData.h"
#include "core/common/KV.h"
#include "core/common/MathHelper.h"
#include "core/prefs/PrefsHelper.h"
#include "core/resources/AnimationEvent.h"
#include "core/tables/TournamentCashData.h"
#include "economy/PackGetDialog.h"
#include "economy/RewardDialog.h"
#include "economy/SpecialBubbleHelper.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "events/CashPrizeText.h"
#include "events/power_ball/BallContainerMove.h"
#include "events/power_ball/BallPanel.h"
#include "events/power_ball/PhysicsBall.h"
#include "events/power_ball/PickNumTipDialog.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "services/sdk/WagmoorHelper.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

// The timer names are the keys for CancelInvoke: OnDrawEnd stops the fallback and OnMoneyGet stops
// the cash wait, so each name must stay distinct.
constexpr const char* kBallsTimer = "PowerBallDrawBalls";
constexpr const char* kAnimationTimer = "PowerBallDrawAnimation";
constexpr const char* kDelayObjTimer = "PowerBallDrawDelayObj";
constexpr const char* kFallbackTimer = "PowerBallDrawFallback";
constexpr const char* kNextDialogTimer = "PowerBallDrawNextDialog";
constexpr const char* kCashWaitTimer = "PowerBallDrawCashWait";
constexpr double kNextDialogDelaySeconds = 0.1;
constexpr int kJackpotMatches = 6;
/// The pack of one match, and the one that stands in for cash the SDK did not pay.
const std::vector<int> kOneMatchPack{0, 1, 0};
const std::vector<int> kNoCashPack{0, 1, 1};

// A pack is read by position as coins, bombs and beams, so it needs three entries: {0, 1, 1} adds
// no coins, one bomb and one beam.
void GrantPack(const std::vector<int>& pack) {
  PrefsHelper::Instance().AddCoins(pack[0], false, false);
  SpecialBubbleHelper::AddBombCount(pack[1]);
  SpecialBubbleHelper::AddBeamCount(pack[2]);
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

bool Contains(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

}  // namespace

PowerBallDrawDialog* PowerBallDrawDialog::Show() { return ShowDialog<PowerBallDrawDialog>(); }

void PowerBallDrawDialog::Awake() {
  Dialog::Awake();
  if (AnimationEvent* relay = numAnimationEvent.get()) {
    // The callbacks hold a handle instead of the raw pointer, so an event that comes after the
    // dialog is gone finds null and does nothing. The values Join returns are what OnDestroy needs
    // to leave again.
    engine::Handle<PowerBallDrawDialog> self(this);
    joinedEnd = relay->OnEventTriggerHandler.Join([self] {
      if (PowerBallDrawDialog* d = self.get()) d->OnDrawEnd();
    });
    joinedLast = relay->OnEventTriggerHandler1.Join([self] {
      if (PowerBallDrawDialog* d = self.get()) d->OnLastBallStart();
    });
  }
}

void PowerBallDrawDialog::OnShow() {
  Dialog::OnShow();
  SetShown(exitBtn, false);
  TextLocalizer::Apply(title.get(), "LuckyBall_Title");

  // The draw, or the stored draw whose prize is still owed.
  PowerBallController& lottery = PowerBallController::Instance();
  // The owed prize is looked up before any draw. Calling GetWinningNum first would draw the
  // waiting issue while an earlier prize was still stored.
  prize = lottery.GetPendingPrize();
  // Kept in its own flag because prize is read again below. It also decides on ResetData: a stored
  // draw has had its reset, and another one would wipe numbers and picks gathered since.
  const bool fresh = !prize;
  PowerBallData drawn;
  if (fresh) {
    drawn = lottery.GetWinningNum();
    // GetWinningNum stores a prize only when it really draws. For an issue drawn earlier this
    // second read stays empty, and the screen then shows numbers without paying.
    prize = lottery.GetPendingPrize();
  } else {
    drawn = lottery.GetIssueBallList(prize->issue);
    // The controller keeps this list in memory only, so after a restart it has to come back from
    // the stored prize.
    lottery.sameBalls = prize->sameBalls;
  }
  winningBalls = PowerBallController::BallStrToList(drawn.balls);
  // A copy, since ResetData further down empties the controller's own list while the row still has
  // to be shown.
  userBalls = prize ? prize->userBalls : lottery.userChooseBall;
  // With nothing owed the flag starts as true, which turns the end event, the fallback and the
  // settlement on closing into no-ops.
  prizeSettled = !prize;
  if (!prize) engine::Log::Warning("Power ball: the issue shown was drawn before; it pays nothing again");

  // Needs winningBalls filled already, because the machine's balls are numbered from what is not
  // in it.
  ShowMachine();

  // The marks: matching main numbers by value, the special by position.
  const std::vector<int>& same = prize ? prize->sameBalls : std::vector<int>{};
  // The special is matched by its place, not its value, since the sixth number may equal a main
  // one. Example: the player holds 3,17,40,8,22 and 5, the winning row is 8,2,17,30,41 and 5, and
  // the same balls are 17 and 8. The player's marks become 1, 3, 5 and the winning marks 0, 2, 5,
  // which makes three matches.
  const bool special = prize && prize->specialMatched;
  userSameBallIndex.clear();
  winningSameBallIndex.clear();
  const int userMains = std::min<int>(static_cast<int>(userBalls.size()), PowerBallController::kMainBalls);
  for (int i = 0; i < userMains; ++i)
    if (Contains(same, userBalls[static_cast<std::size_t>(i)])) userSameBallIndex.push_back(i);
  const int winningMains = std::min<int>(static_cast<int>(winningBalls.size()), PowerBallController::kMainBalls);
  for (int i = 0; i < winningMains; ++i)
    if (Contains(same, winningBalls[static_cast<std::size_t>(i)])) winningSameBallIndex.push_back(i);
  if (special) {
    userSameBallIndex.push_back(PowerBallController::kSpecialIndex);
    winningSameBallIndex.push_back(PowerBallController::kSpecialIndex);
  }

  if (BallPanel* panel = userNumPanel.get()) panel->ShowBallNum(userBalls);
  TextLocalizer::Apply(userNumText.get(), "LuckyBall_YourNum");
  if (BallPanel* panel = winningNumPanel.get()) panel->ShowBallNum(winningBalls);
  TextLocalizer::ApplyFormat(winningNumText.get(), "LuckyBall_WinningNum", {drawn.drawDate});

  TextLocalizer::Apply(jackPotText.get(), "LuckyBall_Jackpot");
  std::string flag;
  const TournamentCashData* row = WagmoorHelper::GetCashData(flag);
  const double jackpot = row ? MathHelper::GetPowerBallCashValue(kJackpotMatches, *row) : 0.0;
  if (engine::Text* text = moneyText.get()) text->SetText(CashPrizeText::WithFlag(flag, jackpot, false));
  // Picked by chance alone, whatever the player matched, and kept hidden until OnDrawEnd so that
  // it does not appear ahead of the result.
  TextLocalizer::Apply(jackPotTipText.get(), MathHelper::GetProbability(kWinnerPercent) ? "LuckyBall_Winner" : "LuckyBall_NoWinner");
  if (engine::Text* text = jackPotTipText.get()) text->gameObject()->SetActive(false);

  // The lottery starts again now: numbers and picks of this draw are spent.
  if (fresh) lottery.ResetData();

  SetDelayObjs(false);
  engine::Handle<PowerBallDrawDialog> self(this);
  Invoke(kDelayObjTimer, kDelayObjSeconds, [self] {
    if (PowerBallDrawDialog* d = self.get()) d->SetDelayObjs(true);
  });
  Invoke(kFallbackTimer, kDrawEndFallbackSeconds, [self] {
    PowerBallDrawDialog* d = self.get();
    // Checked again when the timer fires, because closing the dialog may have settled the prize
    // without cancelling this timer.
    if (d && !d->prizeSettled) {
      engine::Log::Warning("Power ball: the draw's end event did not come; the prize is handed over");
      d->OnDrawEnd();
    }
  });
  ReleaseControl();
}

void PowerBallDrawDialog::ShowMachine() {
  balls.clear();
  if (engine::GameObject* parent = ballsParent.get()) {
    for (PhysicsBall* ball : parent->GetComponentsInChildren<PhysicsBall>(true)) balls.emplace_back(ball);
    parent->SetActive(false);
  }
  engine::Handle<PowerBallDrawDialog> self(this);
  Invoke(kBallsTimer, kBallsDelaySeconds, [self] {
    if (PowerBallDrawDialog* d = self.get()) SetShown(d->ballsParent, true);
  });
  if (engine::Animator* animator = numAnimation.get()) animator->gameObject()->SetActive(false);
  // The upper bound is exclusive, so Range(1, 4) yields 1, 2 or 3 and the state played is Nums1,
  // Nums2 or Nums3.
  const int variant = engine::Random::Shared().Range(1, kAnimationVariants + 1);
  Invoke(kAnimationTimer, kAnimationDelaySeconds, [self, variant] {
    PowerBallDrawDialog* d = self.get();
    engine::Animator* animator = d ? d->numAnimation.get() : nullptr;
    if (!animator) return;
    animator->gameObject()->SetActive(true);
    animator->Play("Nums" + std::to_string(variant));
  });
  // Every ball of the machine carries a number that did not win, no two the same.
  std::vector<int> free;
  // Six different winning numbers leave 49 - 6 = 43 to choose from, or 44 when the special repeats
  // a main number.
  for (int n = 0; n < PowerBallController::kBallCount; ++n)
    if (!Contains(winningBalls, n)) free.push_back(n);
  for (const auto& handle : balls) {
    PhysicsBall* ball = handle.get();
    if (!ball || free.empty()) continue;
    const int index = engine::Random::Shared().Range(0, static_cast<int>(free.size()));
    ball->SetNum(free[static_cast<std::size_t>(index)], numIcons);
    // Removing the number just used is what prevents repeats. Should the pool run dry, the balls
    // left over are skipped and get no number here.
    free.erase(free.begin() + index);
  }
}

void PowerBallDrawDialog::SetDelayObjs(bool shown) {
  for (const auto& object : delayObj) SetShown(object, shown);
}

void PowerBallDrawDialog::OnLastBallStart() {
  for (const auto& handle : balls)
    if (PhysicsBall* ball = handle.get()) {
      // Every ball of the drum changes its look here, not a single one.
      ball->SetIcon(lastBallIcon);
      ball->SetTextColor(engine::Color::White());
    }
}

void PowerBallDrawDialog::OnDrawEnd() {
  // The animation event and the fallback can both arrive, and the second one must not pay again.
  if (prizeSettled) return;
  CancelInvoke(kFallbackTimer);
  if (BallPanel* panel = userNumPanel.get()) panel->ShowBallFlag(userSameBallIndex, ballFlagIcon);
  if (BallPanel* panel = winningNumPanel.get()) panel->ShowBallFlag(winningSameBallIndex, ballFlagIcon);
  if (engine::Text* text = jackPotTipText.get()) text->gameObject()->SetActive(true);
  // The marks include index 5 for the special, so their number equals the prize's MatchCount.
  GetReward(static_cast<int>(userSameBallIndex.size()));
}

void PowerBallDrawDialog::GetReward(int count) {
  // Set before anything is granted or asked for, so that a close from here on does not pay a
  // second time through SettleQuietly.
  prizeSettled = true;
  SetShown(exitBtn, true);
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_luckyball_reward", std::to_string(count), "", "");
  GameSensorsDataHelper::Track("bubble_luckyball_reward", {KV::New("reward_type", std::to_string(count))});
  PowerBallController& lottery = PowerBallController::Instance();
  if (count <= 0) {
    lottery.ClearPendingPrize();
    PickNumTipDialog::Show("LuckyBall_Nomatch");
  } else if (count == 1) {
    // Granted first and forgotten afterwards: a game that stops between the two still has the
    // prize on record.
    GrantPack(kOneMatchPack);
    lottery.ClearPendingPrize();
    PackGetDialog::Show(kOneMatchPack);
  } else {
    // Hidden again while the cash answer is open; OnMoneyGet brings the button back for a real
    // answer and for the timeout alike.
    SetShown(exitBtn, false);
    engine::Handle<PowerBallDrawDialog> self(this);
    // An answer that never comes is taken as a refusal, notice and all.
    Invoke(kCashWaitTimer, kCashWaitSeconds, [self] {
      PowerBallDrawDialog* d = self.get();
      if (!d) return;
      engine::Log::Warning("Power ball: no answer to the prize request; a bomb and a beam instead");
      // Dropping the receiver first keeps a late answer from settling the same prize after the
      // bomb and beam were given.
      PowerBallController::Instance().OnMoneyGet = nullptr;
      PowerBallController::ShowWagmoorReward(0, "");
      d->OnMoneyGet(0);
    });
    // Asked for only after the wait timer is running, so an answer given within this very call can
    // already cancel it. If the dialog is gone by then, the static SettleCash still completes the
    // prize.
    lottery.GetMoneyReward(0, [self](float value) {
      if (PowerBallDrawDialog* d = self.get()) d->OnMoneyGet(value);
      else SettleCash(value);
    });
  }
  if (BallContainerMove* drum = moveController.get()) drum->StopMove();
  SetDelayObjs(false);
}

bool PowerBallDrawDialog::SettleCash(float value) {
  PowerBallController::Instance().ClearPendingPrize();
  // Any amount other than 0 counts as paid by the SDK, so no pack is added and the callers have
  // nothing more to show.
  if (value != 0) return false;
  GrantPack(kNoCashPack);
  return true;
}

void PowerBallDrawDialog::OnMoneyGet(float value) {
  CancelInvoke(kCashWaitTimer);
  SetShown(exitBtn, true);
  if (!SettleCash(value)) return;
  // The controller has shown the loading notice; it comes once more before the pack.
  dialogs.emplace_back([] { return RewardDialog::Show(0, RewardDialog::kCashLoading, false) != nullptr; });
  // Queued instead of opened, as two dialogs are to follow each other. Each entry answers whether
  // its dialog really opened.
  dialogs.emplace_back([] { return PackGetDialog::Show(kNoCashPack) != nullptr; });
}

void PowerBallDrawDialog::RunNextDialog() {
  while (!dialogs.empty()) {
    // Taken out of the queue before it runs, so an entry is used once even when its dialog fails
    // to open; the loop then tries the next. After a refusal the notice opens first, its closing
    // leads here again for the pack, and the closing after that finds the queue empty and shows
    // the delayed objects.
    std::function<bool()> next = std::move(dialogs.front());
    dialogs.pop_front();
    if (next()) return;
  }
  SetDelayObjs(true);
}

void PowerBallDrawDialog::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  // The next opening waits a moment: the dialog that just closed may be the same one again
  // (the loading notice twice), and it must be gone before its name is pushed anew.
  engine::Handle<PowerBallDrawDialog> self(this);
  Invoke(kNextDialogTimer, kNextDialogDelaySeconds, [self] {
    if (PowerBallDrawDialog* d = self.get()) d->RunNextDialog();
  });
}

void PowerBallDrawDialog::SettleQuietly() {
  // Both OnHide and OnDestroy call this. The first call pays and sets the flag, and the second
  // returns here.
  if (prizeSettled || !prize) return;
  prizeSettled = true;
  const int count = prize->MatchCount();
  engine::Log::Info("Power ball: the draw screen closed before its end; the prize of ", count, " matches is handed over");
  PowerBallController& lottery = PowerBallController::Instance();
  if (count == 1) GrantPack(kOneMatchPack);
  // The callback captures nothing, because the dialog may be destroyed before the answer comes.
  // Until then the cash prize stays stored, and SettleCash clears it. The else belongs to this
  // test, so a single match is granted above and cleared here, and no match is just cleared.
  if (count >= 2) lottery.GetMoneyReward(0, [](float value) { SettleCash(value); });
  else lottery.ClearPendingPrize();
}

void PowerBallDrawDialog::OnHide() {
  SettleQuietly();
  Dialog::OnHide();
}

void PowerBallDrawDialog::OnDestroy() {
  SettleQuietly();
  if (AnimationEvent* relay = numAnimationEvent.get()) {
    // The relay is left by the numbers kept from Awake, which removes this dialog's two callbacks.
    relay->OnEventTriggerHandler.Leave(joinedEnd);
    relay->OnEventTriggerHandler1.Leave(joinedLast);
  }
  Dialog::OnDestroy();
}

void PowerBallDrawDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  if (go->name() == "Exit" || go->name() == "OK") Dismiss();
}

}  // namespace bubble
