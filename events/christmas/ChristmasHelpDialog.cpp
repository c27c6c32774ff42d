/*
 * Opens the help with its texts set and its pictures hidden, then shows the pictures from a timer.
 */
#include "events/christmas/ChristmasHelpDialog.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kGuideKeys[] = {"Christmas_Event_Guide1", "Christmas_Event_Guide2", "Christmas_Event_Guide3"};
constexpr const char* kDelayTimer = "ChristmasHelpDelay";

}  // namespace

ChristmasHelpDialog* ChristmasHelpDialog::Show() { return ShowDialog<ChristmasHelpDialog>(); }

void ChristmasHelpDialog::OnShow() {
  Dialog::OnShow();
  // Text and key are paired by index, so guideText and kGuideKeys must keep the same length; a
  // fourth text without a fourth key would read past the key array.
  for (std::size_t i = 0; i < guideText.size(); ++i) TextLocalizer::Apply(guideText[i].get(), kGuideKeys[i]);
  for (const auto& object : delayObjs)
    if (engine::GameObject* o = object.get()) o->SetActive(false);
  // The timer holds a handle, so if the dialog is gone when it fires, nothing is touched.
  engine::Handle<ChristmasHelpDialog> self(this);
  Invoke(kDelayTimer, kDelaySeconds, [self] {
    if (ChristmasHelpDialog* dialog = self.get())
      for (const auto& object : dialog->delayObjs)
        if (engine::GameObject* o = object.get()) o->SetActive(true);
  });
  ReleaseControl();
}

void ChristmasHelpDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  if (go->name() == "Close") Dismiss();
}

}  // namespace bubble
