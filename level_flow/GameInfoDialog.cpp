#include "level_flow/GameInfoDialog.h"

#include <string>

#include "core/prefs/PrefsHelper.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

void GameInfoDialog::OnShow() {
  Dialog::OnShow();
  sShowing = true;
  TextLocalizer::ApplyFormat(info.get(), "GameInfo_Level", {std::to_string(PrefsHelper::Instance().GetCurrentLevelId() + 1)});
  if (mCloser.IsRunning()) StopRoutine(mCloser);
  mCloser = StartRoutine(CloseLater());
}

void GameInfoDialog::OnHide() {
  Dialog::OnHide();
  sShowing = false;
  if (mCloser.IsRunning()) StopRoutine(mCloser);
  mCloser = {};
}

void GameInfoDialog::OnDestroy() {
  // Gone with its scene while showing: nothing is showing any more.
  if (IsVisible()) sShowing = false;
}

void GameInfoDialog::OnClick(engine::GameObject* go) {
  Dialog::OnClick(go);
  Dismiss();
}

engine::Routine GameInfoDialog::CloseLater() {
  co_await engine::WaitForSeconds(kShowSeconds);
  // The stack refuses the close while another layer animates; try again once it may.
  while (IsVisible()) {
    co_await engine::WaitUntil([this] { return !IsVisible() || CanClick(); });
    if (IsVisible()) Dismiss();
    co_await engine::NextFrame();
  }
}

}  // namespace bubble
