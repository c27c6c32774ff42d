/*
 * Fits the text's box to the localized privacy text each time the dialog shows, and closes on
 * "Exit".
 */
#include "ui/dialogs/PrivacyInfoDialog.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

void PrivacyInfoDialog::OnShow() {
  Dialog::OnShow();
  engine::Text* text = content.get();
  if (text) {
    TextLocalizer::Apply(text, kTextKey);
    // The preferred height is that of the text just applied, so this must follow Apply; a longer
    // translation gets a taller box.
    if (auto* rt = text->gameObject()->GetComponent<engine::RectTransform>())
      rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, text->preferredHeight());
  }
  // Done last, because the scroll range depends on the height set above.
  if (engine::ScrollRect* scroll = scrollView.get()) scroll->SetVerticalNormalizedPosition(1.f);
}

void PrivacyInfoDialog::OnClick(engine::GameObject* go) {
  Dialog::OnClick(go);
  if (go->name() == "Exit") Dismiss();
}

}  // namespace bubble
