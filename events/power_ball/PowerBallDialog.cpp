/*
 * Fills the information dialog once from the lottery's state as it opens; after that only the
 * clock moves. OnShow writes the texts and both ball rows, takes one reading of the seconds left
 * and starts a named repeating timer. Tick prints that count, lowers it and ends the timer by
 * itself, and OnDisable cancels the same timer if the dialog goes first.
 */
#include "events/power_ball/PowerBallDialog.h"

#include <cstdio>

#include "core/common/TimeHelper.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "events/power_ball/BallPanel.h"
#include "events/power_ball/PowerBallActivity.h"
#include "events/power_ball/PowerBallController.h"
#include "events/power_ball/PowerBallTipDialog.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kCountdown = "PowerBallDialogCountdown";

}  // namespace

PowerBallDialog* PowerBallDialog::Show() { return ShowDialog<PowerBallDialog>(); }

std::string PowerBallDialog::TimeText(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char out[48];
  // Hours are not folded into days: 90061 seconds give 90061 / 3600 = 25, then 61 / 60 = 1 and
  // 90061 % 60 = 1, so the text is " 25:01:01 ".
  std::snprintf(out, sizeof out, " %02lld:%02lld:%02lld ", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
  return out;
}

void PowerBallDialog::OnShow() {
  Dialog::OnShow();
  PowerBallController& lottery = PowerBallController::Instance();
  TextLocalizer::Apply(title.get(), "LuckyBall_Title");
  TextLocalizer::ApplyFormat(descriptionText.get(), "LuckyBall_Ends", {TimeHelper::GetDateNow()});
  if (BallPanel* panel = userNumPanel.get()) panel->ShowBallNum(lottery.userChooseBall);
  TextLocalizer::Apply(userNumText.get(), "LuckyBall_YourNum");
  // With six numbers held no pick can be spent, so the level of the next pick is looked up only
  // below that.
  if (lottery.userChooseBall.size() >= PowerBallController::kAllBalls)
    TextLocalizer::Apply(userNumTipText.get(), "LuckyBall_Wait");
  else
    TextLocalizer::ApplyFormat(userNumTipText.get(), "LuckyBall_PassLevel", {std::to_string(lottery.GetNextBallLevel())});

  // The winning row: the issue before the running one. A day that ran while an earlier draw
  // waited has no numbers; its row then stays empty.
  const PowerBallData last = lottery.GetIssueBallList(lottery.lastAndCurrentIssue[1] - 1);
  if (BallPanel* panel = winningNumPanel.get()) panel->ShowBallNum(PowerBallController::BallStrToList(last.balls));
  TextLocalizer::ApplyFormat(winningNumText.get(), "LuckyBall_WinningNum", {last.drawDate});
  TextLocalizer::Apply(okText.get(), "LuckyBall_btn_OK");

  remainTime = PowerBallActivity::Instance().CheckRemainTime();
  CancelInvoke(kCountdown);
  // The timer starts before the direct Tick because that Tick may be the last: with 0 seconds left
  // it prints 00:00:00, drops to -1 and cancels the timer just made.
  InvokeRepeating(kCountdown, kTickSeconds, kTickSeconds, [this] { Tick(); });
  Tick();
  ReleaseControl();
}

void PowerBallDialog::Tick() {
  if (engine::Text* text = eventTimerText.get()) text->SetText(TimeText(remainTime));
  // Lowered after printing, so zero is still shown: from 2 the calls print 2, 1 and 0, and the
  // third one reaches -1 and stops.
  --remainTime;
  if (remainTime < 0) CancelInvoke(kCountdown);
}

void PowerBallDialog::OnDisable() {
  CancelInvoke(kCountdown);
  Dialog::OnDisable();
}

void PowerBallDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "Exit" || name == "OK") Dismiss();
  else if (name == "Tip") PowerBallTipDialog::Show();
}

}  // namespace bubble
