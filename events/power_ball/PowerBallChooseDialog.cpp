/*
 * Lets the player choose the next lottery number. OnShow derives each button's state from the
 * numbers the controller holds, a tap on a button moves the selection and previews it, and OK
 * hands the selection to AddNewBall. Until OK the choice lives only in chooseBallNum, so leaving
 * by Exit changes nothing in the controller.
 */
#include "events/power_ball/PowerBallChooseDialog.h"

#include <charconv>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "events/power_ball/BallPanel.h"
#include "events/power_ball/PickNumTipDialog.h"
#include "events/power_ball/PowerBallController.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

PowerBallChooseDialog* PowerBallChooseDialog::Show() { return ShowDialog<PowerBallChooseDialog>(); }

engine::GameObject* PowerBallChooseDialog::NumButton(int num) const {
  engine::GameObject* parent = numParent.get();
  if (!parent || num < 0 || num >= parent->childCount()) return nullptr;
  return parent->GetChild(num);
}

// Sets picture, digit colour and the state NumFlag reports together. The colour test relies on the
// enum's order: kTaken and kSpecial must stay the highest values to get white digits. A button or
// sprite out of range is ignored.
void PowerBallChooseDialog::SetNumFlag(int num, int sprite) {
  engine::GameObject* button = NumButton(num);
  if (!button || sprite < 0 || sprite >= static_cast<int>(ballIcons.size())) return;
  if (num < static_cast<int>(numFlags.size())) numFlags[static_cast<std::size_t>(num)] = sprite;
  if (auto* image = button->GetComponent<engine::Image>()) image->SetSprite(ballIcons[static_cast<std::size_t>(sprite)]);
  if (engine::GameObject* label = button->GetChild(0))
    if (auto* text = label->GetComponent<engine::Text>())
      text->SetColor(sprite >= kTaken ? engine::Color::White() : normalTextColor);
}

int PowerBallChooseDialog::NumFlag(int num) const {
  if (!NumButton(num) || num >= static_cast<int>(numFlags.size())) return -1;
  return numFlags[static_cast<std::size_t>(num)];
}

void PowerBallChooseDialog::OnShow() {
  Dialog::OnShow();
  const PowerBallController& lottery = PowerBallController::Instance();
  TextLocalizer::Apply(title.get(), "LuckyBall_Title");
  TextLocalizer::Apply(descriptionText.get(), "LuckyBall_PickNum");
  TextLocalizer::Apply(userNumText.get(), "LuckyBall_YourNum");
  TextLocalizer::Apply(pickText.get(), "LuckyBall_btn_Pick");
  if (BallPanel* panel = userNumPanel.get()) panel->ShowBallNum(lottery.userChooseBall);
  // Exactly five held numbers make the next pick the special, which may repeat a main number; the
  // loop therefore skips the taken check.
  redBall = lottery.userChooseBall.size() == PowerBallController::kMainBalls;
  for (int n = 0; n < PowerBallController::kBallCount; ++n) {
    engine::GameObject* button = NumButton(n);
    if (!button) continue;
    bool taken = false;
    if (!redBall)
      for (int held : lottery.userChooseBall) taken = taken || held == n;
    if (auto* b = button->GetComponent<engine::Button>()) b->SetInteractable(!taken);
    SetNumFlag(n, redBall ? kSpecial : taken ? kTaken : kFree);
  }
  ReleaseControl();
}

void PowerBallChooseDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "Exit") {
    Dismiss();
  } else if (name == "OK") {
    if (chooseBallNum < 0) {
      PickNumTipDialog::Show("LuckyBall_PickNum");
      return;
    }
    GetControl();
    PowerBallController::Instance().AddNewBall(chooseBallNum);
    ReleaseControl();
    Dismiss();
  } else if (go->parent() == numParent.get()) {
    int num = -1;
    // The whole name must be a number: "12" selects 12, while "12a" is ignored.
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), num);
    if (ec != std::errc() || end != name.data() + name.size() || !NumButton(num)) return;
    // The old selection goes back to its unselected look. It can't have been taken, because OnShow
    // made taken buttons non-interactable, so only these two states are possible.
    if (chooseBallNum >= 0) SetNumFlag(chooseBallNum, redBall ? kSpecial : kFree);
    chooseBallNum = num;
    SetNumFlag(num, kSelected);
    if (BallPanel* panel = userNumPanel.get())
      panel->ShowBallNum(static_cast<int>(PowerBallController::Instance().userChooseBall.size()), num);
  }
}

}  // namespace bubble
