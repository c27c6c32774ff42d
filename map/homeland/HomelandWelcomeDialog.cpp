/*
 * Puts the localized page texts and button label on the dialog at each showing, and closes it on
 * its one button.
 */
#include "map/homeland/HomelandWelcomeDialog.h"

#include "core/texts/LanguageKey.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

HomelandWelcomeDialog* HomelandWelcomeDialog::Show() { return ShowDialog<HomelandWelcomeDialog>(); }

void HomelandWelcomeDialog::OnShow() {
  Dialog::OnShow();
  TextLocalizer::Apply(desc1.get(), LanguageKey::HOMELAND_WELCOME_1);
  TextLocalizer::Apply(desc2.get(), LanguageKey::HOMELAND_WELCOME_2);
  TextLocalizer::Apply(desc3.get(), LanguageKey::HOMELAND_WELCOME_3);
  TextLocalizer::Apply(okText.get(), LanguageKey::REWARD_GET_BTN_OK);
}

void HomelandWelcomeDialog::OnClick(engine::GameObject* go) {
  Dialog::OnClick(go);
  // A click without a target, or while CanClick is false, is ignored; other buttons get no more
  // than the base handling.
  if (go && CanClick() && go->name() == "btn_ok") Dismiss();
}

}  // namespace bubble
