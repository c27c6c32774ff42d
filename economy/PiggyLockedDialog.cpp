/*
 * Opens the locked notice from its template, then fills in its two texts, and closes it on either
 * button.
 */
#include "economy/PiggyLockedDialog.h"

#include "core/texts/LanguageKey.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

PiggyLockedDialog* PiggyLockedDialog::Show(int type) {
  PiggyLockedDialog* dialog = ShowDialog<PiggyLockedDialog>();
  if (!dialog) return nullptr;
  TextLocalizer::Apply(dialog->okText.get(), LanguageKey::REWARD_GET_BTN_OK);
  // A type other than the two known ones blanks the text, so the template's own wording doesn't
  // show.
  if (type == kTextWin) TextLocalizer::Apply(dialog->unlockText.get(), LanguageKey::PIGGYBANK_BTN_UNLOCKTIPS1);
  else if (type == kTextStars) TextLocalizer::Apply(dialog->unlockText.get(), LanguageKey::PIGGYBANK_BTN_UNLOCKTIPS2);
  else if (engine::Text* text = dialog->unlockText.get()) text->SetText("");
  return dialog;
}

void PiggyLockedDialog::OnClick(engine::GameObject* go) {
  // A click refused here doesn't reach the base class either.
  if (!go || !CanClick()) return;
  Dialog::OnClick(go);
  if (go->name() == "btn_close" || go->name() == "btn_ok") Dismiss();
}

}  // namespace bubble
