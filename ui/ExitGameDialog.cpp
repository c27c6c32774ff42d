/*
 * Runs the quit confirmation as a small state machine: Show activates the panel's children, Close
 * plays the exit animation, and OnHideAnimationEnd hides the children again. DidShow stays true
 * until hiding is done, while mClosing marks the stretch between Close and that end.
 */
#include "ui/ExitGameDialog.h"

#include "core/LanguageHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/KeyFrameAnimation.h"
#include "ui/UIAnimationManager.h"

namespace bubble {

void ExitGameDialog::Awake() { sInstance = this; }

void ExitGameDialog::OnDestroy() {
  // The check keeps a dying dialog from clearing the link when another one has since registered
  // itself in Awake.
  if (sInstance.get() == this) sInstance.reset();
}

void ExitGameDialog::SetChildActive(bool enable) {
  for (const auto& child : gameObject()->children()) child->SetActive(enable);
}

void ExitGameDialog::InitContent() {
  auto set = [](const engine::Handle<engine::Text>& text, const char* key) {
    if (text) text->SetText(LanguageHelper::GetLanguageText(key));
  };
  set(title, "Quit_Title");
  set(InfoText, "Quit_Description");
  set(YesText, "Quit_btn_Yes");
  set(NoText, "Quit_btn_No");
}

void ExitGameDialog::Show() {
  DidShow = true;
  mClosing = false;
  SetChildActive(true);
  InitContent();
  if (DialogDefaultEnterAnimation) UIAnimationManager::StartAnimation(*DialogDefaultEnterAnimation, gameObject());
}

void ExitGameDialog::Close() {
  if (!DidShow || mClosing) return;
  // Set before either path below, because OnHideAnimationEnd does nothing unless a close is
  // running.
  mClosing = true;
  if (!DialogDefaultExitAnimation) {
    OnHideAnimationEnd();
    return;
  }
  std::shared_ptr<KeyFrameAnimation> anim = UIAnimationManager::StartAnimation(*DialogDefaultExitAnimation, gameObject());
  mHideAnimation = anim;
  // The listener holds a handle rather than `this`, so an animation that outlives the dialog finds
  // null.
  engine::Handle<ExitGameDialog> self(this);
  anim->SetEndListener([self](UIAnimation&) {
    if (ExitGameDialog* dialog = self.get()) dialog->OnHideAnimationEnd();
  });
}

void ExitGameDialog::Update() {
  // An exit animation stopped or dropped before its end would leave the back key dead for good.
  if (mClosing && mHideAnimation.expired()) OnHideAnimationEnd();
}

void ExitGameDialog::OnHideAnimationEnd() {
  // Both the listener and Update may report the end; the first one counts, and a Show in between
  // cancels it.
  if (!mClosing) return;
  mClosing = false;
  DidShow = false;
  SetChildActive(false);
}

void ExitGameDialog::ExitGame() {
  engine::Log::Info("Exit confirmed: quitting");
  world().Quit();
}

}  // namespace bubble
