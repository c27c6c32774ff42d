/*
 * Asks the player to confirm leaving the app, on a panel that stays in the scene and is shown by
 * switching the root's children on. Awake records the instance, prepares the canvas, wires the
 * buttons and hides the panel. Show fills in the texts and plays the enter animation; Close stops
 * that one and plays the exit animation, whose end listener hides the children. DidShow stays true
 * until the panel is hidden, which blocks a new Show from the back key, and closing_ drops
 * repeated closes.
 */
#include "ui/dialogs/ExitGameDialog.h"

#include <string>

#include "core/texts/LanguageKey.h"
#include "engine/Canvas.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/TemplateLoader.h"
#include "engine/Text.h"
#include "ui/animation/KeyFrameAnimation.h"
#include "ui/animation/TextResource.h"
#include "ui/animation/UIAnimationManager.h"
#include "ui/layers/Dialog.h"
#include "ui/layers/SceneUtil.h"
#include "ui/layers/UiSound.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

ExitGameDialog* ExitGameDialog::Create(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* copy = engine::TemplateLoader::Instantiate(
      world, std::string(Dialog::kDialogPrefabDir) + std::string(PATH), parent);
  SceneUtil::RemovePostfixCloneOfName(copy);
  SceneUtil::ResetTransformOnAttachToCanvas(copy, true);
  return copy->GetComponent<ExitGameDialog>();
}

void ExitGameDialog::OnBackKey() {
  ExitGameDialog* dialog = Instance();
  if (dialog && dialog->CanShow()) dialog->Show();
}

void ExitGameDialog::Awake() {
  sInstance = this;
  engine::GameObject* go = gameObject();
  auto* canvas = go->GetComponent<engine::Canvas>();
  // A canvas set up in the template is used with whatever raycaster it has. One made here also
  // needs a raycaster, or taps would not reach the buttons on it.
  if (!canvas) {
    canvas = go->AddComponent<engine::Canvas>();
    if (!go->GetComponent<engine::GraphicRaycaster>()) go->AddComponent<engine::GraphicRaycaster>();
  }
  // Without the override a nested canvas is drawn in its parent's order, and the sorting order
  // would have no effect.
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kSortingOrder);

  engine::Handle<ExitGameDialog> self(this);
  // Buttons are told apart by object name, so "Yes" and "No" must keep their names in the
  // template; another button would only play the sound.
  SceneUtil::AttachNguiButtonsInViewTree(go, [self](engine::GameObject* button) {
    ExitGameDialog* dialog = self.get();
    if (!dialog) return;
    UiSound::Play("button");
    if (button->name() == "Yes") dialog->ExitGame();
    else if (button->name() == "No") dialog->Close();
  });
  SetChildActive(false);
}

void ExitGameDialog::OnDestroy() {
  // A confirmation made later has taken over the instance in its own Awake, and must stay
  // registered when this older one goes.
  if (sInstance.get() == this) sInstance.reset();
}

void ExitGameDialog::SetChildActive(bool enable) {
  // The root itself stays active, because it carries this component and is the target of the enter
  // and exit animations.
  for (const auto& child : gameObject()->children()) child->SetActive(enable);
}

void ExitGameDialog::Show() {
  DidShow = true;
  closing_ = false;
  // Switched on before the animation starts, since starting it applies the first pose at once.
  SetChildActive(true);
  InitContent();
  BeginShowAni();
}

void ExitGameDialog::InitContent() {
  // Applied at every showing, so a language changed since the last one is picked up.
  TextLocalizer::Apply(title.get(), LanguageKey::Quit_Title);
  TextLocalizer::Apply(InfoText.get(), LanguageKey::Quit_Description);
  TextLocalizer::Apply(YesText.get(), LanguageKey::Quit_btn_Yes);
  TextLocalizer::Apply(NoText.get(), LanguageKey::Quit_btn_No);
}

void ExitGameDialog::BeginShowAni() {
  if (!DialogDefaultEnterAnimation) return;
  auto anim = UIAnimationManager::StartAnimation(*DialogDefaultEnterAnimation, gameObject());
  engine::Handle<ExitGameDialog> self(this);
  anim->SetEndListener([self](UIAnimation& a) {
    if (ExitGameDialog* dialog = self.get()) dialog->OnEnterAnimationEnd(a);
  });
  // Held weakly: the reference serves only to stop the animation in BeginHideAni and does not keep
  // a finished one alive.
  enterAnimation_ = anim;
}

void ExitGameDialog::Close() {
  if (!DidShow || closing_) return;
  closing_ = true;
  BeginHideAni();
}

void ExitGameDialog::BeginHideAni() {
  // The panel must not run its way in and out at once.
  if (auto enter = enterAnimation_.lock()) enter->Stop();
  if (!DialogDefaultExitAnimation) {
    // Without an animation to wait for, the panel closes at once rather than never.
    SetChildActive(false);
    DidShow = false;
    closing_ = false;
    return;
  }
  auto anim = UIAnimationManager::StartAnimation(*DialogDefaultExitAnimation, gameObject());
  engine::Handle<ExitGameDialog> self(this);
  anim->SetEndListener([self](UIAnimation& a) {
    if (ExitGameDialog* dialog = self.get()) dialog->OnHideAnimationEnd(a);
  });
}

void ExitGameDialog::OnHideAnimationEnd(UIAnimation&) {
  DidShow = false;
  closing_ = false;
  SetChildActive(false);
}

void ExitGameDialog::ExitGame() { engine::Device::Shared().Quit(); }

}  // namespace bubble
