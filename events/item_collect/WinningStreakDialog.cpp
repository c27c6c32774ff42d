/*
 * Paints the streak's current state each time the dialog is shown. OnShow reads the stage from
 * WinningStreakActivity, hands it to ShowStage, and lets an ActivityCountdown component on the
 * time text run the clock. The dialog itself keeps no streak state.
 */
#include "events/item_collect/WinningStreakDialog.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "events/ActivityCountdown.h"
#include "events/item_collect/WinningStreakActivity.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kEndsKey = "Blessing_Ends";

}  // namespace

WinningStreakDialog* WinningStreakDialog::Show() { return ShowDialog<WinningStreakDialog>(); }

void WinningStreakDialog::OnShow() {
  Dialog::OnShow();
  TextLocalizer::Apply(title.get(), "Blessing_Title");
  TextLocalizer::Apply(description.get(), "Blessing_Description");
  WinningStreakActivity& streak = WinningStreakActivity::Instance();
  ShowStage(streak.BuffStage());
  if (engine::Text* time = descriptionTime.get()) {
    // An existing countdown is reused, so showing the dialog again does not add a second one to
    // the same text.
    auto* countdown = time->gameObject()->GetComponent<ActivityCountdown>();
    if (!countdown) countdown = time->gameObject()->AddComponent<ActivityCountdown>();
    countdown->key = kEndsKey;
    countdown->format = ActivityCountdown::Format::Dialog;
    countdown->Start(streak.CheckRemainTime());
  }
  ReleaseControl();
}

void WinningStreakDialog::ShowStage(int stage) {
  if (engine::GameObject* marker = foxPos.get()) {
    // The range test comes first because stage is -1 without a buff and would be a bad index; the
    // marker is then hidden.
    const bool shown = stage >= 0 && stage < kStages && posObj[static_cast<std::size_t>(stage)];
    marker->SetActive(shown);
    if (shown) marker->SetPosition(posObj[static_cast<std::size_t>(stage)]->position());
  }
  for (int i = 0; i < kStages; ++i) {
    engine::GameObject* group = groups[static_cast<std::size_t>(i)].get();
    if (!group) continue;
    auto* fade = group->GetComponent<engine::CanvasGroup>();
    if (!fade) fade = group->AddComponent<engine::CanvasGroup>();
    // Stage 1 gives alphas 0.2, 1 and 0.2; stage -1 fades all three groups.
    fade->SetAlpha(i == stage ? 1.f : kFadedAlpha);
  }
}

void WinningStreakDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick()) return;
  Dialog::OnClick(go);
  if (go->name() == "Exit") Dismiss();
}

}  // namespace bubble
