#include "level_flow/LevelRewardDialog.h"

#include <string>

#include "engine/Text.h"

namespace bubble {

void LevelRewardDialog::OnShow() {
  Dialog::OnShow();
  StartRoutine(CloseLater());
}

bool LevelRewardDialog::HandleMessage(const Message& msg) {
  if (engine::Text* text = content.get()) text->SetText("Get " + std::to_string(msg.arg1) + " Coins");
  return false;
}

engine::Routine LevelRewardDialog::CloseLater() {
  co_await engine::WaitForSeconds(kShowSeconds);
  // The stack takes no close while a layer animates; the notice waits for its turn.
  co_await engine::WaitUntil([this] { return !IsVisible() || CanClick(); });
  if (IsVisible()) Dismiss();
}

}  // namespace bubble
