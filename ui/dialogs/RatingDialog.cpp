/*
 * Joins three pieces: the store link made once in Awake, the grade kept by StarChanging, and the
 * OK click that reads both. OnShow resets the star row, so OK stays disabled until a star has been
 * touched in this showing.
 */
#include "ui/dialogs/RatingDialog.h"

#include "core/texts/LanguageKey.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/dialogs/StarChanging.h"
#include "ui/dialogs/StoreLink.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

void RatingDialog::Awake() {
  Dialog::Awake();
  url = StoreLink::ForThisApp().value_or(std::string());
}

void RatingDialog::OnShow() {
  Dialog::OnShow();
  InitText();
  if (StarChanging* stars = starChanging.get()) stars->InitStar();
}

void RatingDialog::InitText() {
  TextLocalizer::Apply(dialogTitle.get(), LanguageKey::RATING_TITLE);
  TextLocalizer::Apply(description.get(), LanguageKey::RATING_DESCRIPTION);
  TextLocalizer::Apply(btnOK.get(), LanguageKey::RATING_BTN_OK);
}

void RatingDialog::OnClick(engine::GameObject* go) {
  // Checked before the base handler, so a click that is not accepted has no effect at all.
  if (!CanClick()) return;
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "OK") {
    StarChanging* stars = starChanging.get();
    // With an empty url even a five-star OK just closes the dialog.
    if (stars && stars->Grade == kStoreGrade && !url.empty()) engine::Device::Shared().OpenUrl(url);
    Dismiss();
  } else if (name == "Exit") {
    Dismiss();
  }
}

}  // namespace bubble
