/*
 * Supplies the map button's caption, with an English fallback when the language text is absent,
 * and forwards taps to the dialog.
 */
#include "economy/PiggyBankMapEntry.h"

#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "economy/PiggyBankDialog.h"

namespace bubble {

std::string PiggyBankMapEntry::Caption() const {
  return LanguageHelper::TryGetLanguageText(LanguageKey::PIGGYBANK_TITLE).value_or("Piggy Bank");
}

void PiggyBankMapEntry::OnTap(MapLayer&) { PiggyBankDialog::ShowFromMap(); }

}  // namespace bubble
