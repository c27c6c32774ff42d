/*
 * Builds a demo scene in which key-frame animations move a dialog and two buttons, and tweens move
 * two plain shapes. Register hands Build to the world; Build makes the camera and the canvas, then
 * each object with its motion or click handler. The callbacks that run later hold handles instead
 * of raw pointers and look them up again, so a destroyed object just drops out of the demo. They
 * share the status text, where the end listeners write which animation has ended.
 */
#include "ui/animation/UIAnimationSampleScene.h"

#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiFactory.h"
#include "engine/World.h"
#include "ui/animation/KeyFrameAnimation.h"
#include "ui/animation/RotateAnimation.h"
#include "ui/animation/TranslateAnimation.h"
#include "ui/animation/UIAnimationManager.h"

namespace bubble {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Vec2;

constexpr Color kBackground{0.10f, 0.12f, 0.24f, 1.f};
constexpr Color kDialogColor{0.95f, 0.90f, 0.75f, 1.f};
constexpr Color kButtonColor{0.20f, 0.70f, 0.35f, 1.f};
constexpr Color kAlignedColor{0.85f, 0.45f, 0.20f, 1.f};
constexpr Color kBadgeColor{0.95f, 0.80f, 0.20f, 1.f};
constexpr Color kSpringColor{0.40f, 0.65f, 0.95f, 1.f};
constexpr Vec2 kDialogSize{760.f, 520.f};  // canvas units
constexpr Vec2 kDialogPosition{0.f, 420.f};
constexpr Vec2 kButtonSize{460.f, 150.f};
constexpr Vec2 kClickButtonPosition{0.f, -200.f};
constexpr Vec2 kAlignedButtonSize{360.f, 130.f};
constexpr float kAlignedButtonInset = 40.f;  // from the canvas's left and bottom edges
constexpr Vec2 kBadgeSize{140.f, 140.f};
constexpr Vec2 kBadgePosition{-300.f, -520.f};
constexpr Vec2 kSpringSize{120.f, 60.f};
// Level with the badge, which stands 300 units left of the middle while the bar travels to the
// right of it.
constexpr float kSpringY = -520.f;
constexpr float kSpringTravel = 360.f;      // canvas units to the right of the middle
constexpr float kBadgeTurnSeconds = 1.2f;   // one turn of the badge
constexpr float kDialogShownSeconds = 1.5f;

/// Plays enter, waits, plays exit, and again, for as long as the dialog lives.
void CycleDialog(Handle<GameObject> dialog, Handle<engine::Text> status) {
  // Each round is started by the exit animation's end listener of the round before. That listener
  // is set after the start call has returned and CycleDialog returns once its own listener is set,
  // so the rounds do not pile up on the call stack.
  GameObject* d = dialog.get();
  if (!d) return;
  auto enter = UIAnimationManager::StartAnimation("dialog_enter", d);
  enter->SetEndListener([dialog, status](UIAnimation&) {
    if (auto* s = status.get()) s->SetText("dialog_enter ended");
    GameObject* d = dialog.get();
    if (!d) return;
    // The 1.5 seconds count from the end of the enter animation. The dialog is looked up again
    // after the wait, as it may be gone by then.
    d->GetComponent<engine::Image>()->Invoke("exit", kDialogShownSeconds, [dialog, status] {
      GameObject* d = dialog.get();
      if (!d) return;
      auto exit = UIAnimationManager::StartAnimation("dialog_exit", d);
      exit->SetEndListener([dialog, status](UIAnimation&) {
        if (auto* s = status.get()) s->SetText("dialog_exit ended");
        CycleDialog(dialog, status);
      });
    });
  });
}

// Gives a button its click handler. The animation name is captured by value, because a tap comes
// long after this call has returned.
void WireClick(engine::Button* button, std::string animation, Handle<engine::Text> status) {
  Handle<GameObject> go(button->gameObject());
  button->onClick().AddListener([go, animation, status] {
    GameObject* g = go.get();
    // A tap during the click animation is dropped, as the game's buttons do.
    if (!g || UIAnimationManager::IsAnimatingClick(g)) return;
    auto anim = UIAnimationManager::StartAnimation(animation, g);
    // This mark is what makes IsAnimatingClick true for the button; without it the check above
    // would let a second tap restart the animation midway.
    anim->SetIsClickAnimation(true);
    anim->SetEndListener([status, animation](UIAnimation&) {
      if (auto* s = status.get()) s->SetText(animation + " ended");
    });
  });
}

}  // namespace

void UIAnimationSampleScene::Register(engine::World& world) { world.RegisterScene(std::string(kName), Build); }

void UIAnimationSampleScene::Build(engine::World& world) {
  GameObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>()->SetBackgroundColor(kBackground);

  engine::Canvas* canvas = engine::UiFactory::CreateCanvas(world, "Canvas");
  GameObject* root = canvas->gameObject();

  engine::Text* status = engine::UiFactory::CreateText(root, "Status", "Tap the buttons", 48, {1000.f, 90.f});
  // Anchored to the middle of the canvas's top edge, so the 120 units are measured down from that
  // edge whatever the canvas's height.
  status->rectTransform()->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  status->rectTransform()->SetAnchoredPosition({0.f, -120.f});

  engine::Image* dialog = engine::UiFactory::CreateImage(root, "Dialog", kDialogSize, kDialogColor);
  dialog->rectTransform()->SetAnchoredPosition(kDialogPosition);
  // A child of the dialog, so the title moves and scales along with the panel's animations.
  engine::Text* title = engine::UiFactory::CreateText(dialog->gameObject(), "Title", "Dialog", 72, {600.f, 120.f});
  title->SetColor({0.25f, 0.20f, 0.15f, 1.f});

  engine::Button* click = engine::UiFactory::CreateButton(root, "ClickButton", kButtonSize, kButtonColor, "Click me", 56);
  click->gameObject()->SetTag("Button");
  click->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition(kClickButtonPosition);
  WireClick(click, "button_click", status);

  engine::Button* aligned =
      engine::UiFactory::CreateButton(root, "AlignedButton", kAlignedButtonSize, kAlignedColor, "Aligned", 48);
  aligned->gameObject()->SetTag("ButtonAligned");
  auto* alignedRect = aligned->gameObject()->GetComponent<engine::RectTransform>();
  // With anchors and pivot all at the lower left corner, the position is the gap between the
  // button's corner and the canvas's, 40 units each way. With a centred pivot the same position
  // would put the left edge at 40 - 180 = -140, outside the canvas.
  alignedRect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
  alignedRect->SetPivot({0.f, 0.f});
  alignedRect->SetAnchoredPosition({kAlignedButtonInset, kAlignedButtonInset});
  WireClick(aligned, "button_aligned_click", status);

  engine::Image* badge = engine::UiFactory::CreateImage(root, "Badge", kBadgeSize, kBadgeColor);
  badge->rectTransform()->SetAnchoredPosition(kBadgePosition);
  // A full turn ends at the angle it began with, so a repeat shows no jump. At 360 degrees in 1.2
  // seconds the badge turns 300 degrees per second, and the linear interpolator keeps that rate
  // even across the seam.
  auto spin = std::make_shared<RotateAnimation>(0.f, -360.f);
  spin->SetDurationSeconds(kBadgeTurnSeconds);
  spin->SetInterpolator("linear");
  spin->SetRepeatCount(-1);
  spin->Start(badge->gameObject());

  engine::Image* spring = engine::UiFactory::CreateImage(root, "Spring", kSpringSize, kSpringColor);
  // The same point the tween below starts from, so the bar does not jump on its first step. Both
  // ends of the tween use kSpringY, which keeps the motion horizontal.
  spring->rectTransform()->SetAnchoredPosition({0.f, kSpringY});
  // No duration: it moves along the damped spring, and every repeat turns it round.
  auto slide = std::make_shared<TranslateAnimation>(0.f, kSpringY, kSpringTravel, kSpringY);
  slide->SetRepeatCount(-1);
  slide->SetReverseRepeat(true);
  slide->Start(spring->gameObject());

  // Both arguments become handles here, and the callbacks of every later round carry those on.
  CycleDialog(dialog->gameObject(), status);
}

}  // namespace bubble
