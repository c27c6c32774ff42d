/*
 * Fills the announcement's texts on opening and closes on either button; its prizes come from
 * StarRankDialog::ShowTopPrizes, so they match the league dialog.
 */
#include "events/star_rank/StarRankUnlockDialog.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "events/star_rank/StarRankDialog.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

StarRankUnlockDialog* StarRankUnlockDialog::Show() { return ShowDialog<StarRankUnlockDialog>(); }

void StarRankUnlockDialog::OnShow() {
  Dialog::OnShow();
  // The template's order decides the places: entry 0 shows first place.
  StarRankDialog::ShowTopPrizes(topPrizeText);
  TextLocalizer::Apply(title.get(), "Tournament_Tournament");
  TextLocalizer::Apply(topPrize.get(), "Tournament_TopPrizes");
  TextLocalizer::Apply(descriptionText.get(), "Tournament_Description");
  TextLocalizer::Apply(btnText.get(), "Tournament_btn_Let");
  // Released once the texts are filled, because OnClick ignores buttons while CanClickButton is
  // false.
  ReleaseControl();
}

void StarRankUnlockDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  if (go->name() == "Go" || go->name() == "Exit") Dismiss();
}

}  // namespace bubble
