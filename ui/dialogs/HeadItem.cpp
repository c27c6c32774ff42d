/*
 * Reads a portrait's number from its object's name and picks that portrait in the settings dialog
 * while the scroller holds it centred.
 */
#include "ui/dialogs/HeadItem.h"

#include <charconv>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/dialogs/SettingDialog.h"

namespace bubble {

void HeadItem::ChooseIcon(bool state) {
  if (engine::GameObject* flag = chosenFlag.get()) flag->SetActive(state);
}

int HeadItem::IconNumber() const {
  const std::string& name = gameObject()->name();
  int number = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The whole name must be a positive number: "3" gives 3, while "3a" (parsing stops at the a),
  // "0", "-1" and an empty name give 0.
  if (error != std::errc() || end != name.data() + name.size() || number < 1) return 0;
  return number;
}

void HeadItem::OnScrollToCenter() {
  SettingDialog* dialog = SettingDialogRef.get();
  if (!dialog) return;
  const int number = IconNumber();
  if (number == 0) {
    // Called every frame while centred: one report is enough.
    if (!reportedBadName_) engine::Log::Error("Portrait item ", gameObject()->name(), " is not named by its number");
    reportedBadName_ = true;
    return;
  }
  dialog->SetHeadItem(number);
}

}  // namespace bubble
