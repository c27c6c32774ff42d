/*
 * Fills the explanation's texts on opening and closes on "Exit", taking the group names from
 * StarRankDialog::ShowGroup so that they match the league dialog.
 */
#include "events/star_rank/StarRankLeagueDialog.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "events/star_rank/StarRankDialog.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

StarRankLeagueDialog* StarRankLeagueDialog::Show() { return ShowDialog<StarRankLeagueDialog>(); }

void StarRankLeagueDialog::OnShow() {
  Dialog::OnShow();
  TextLocalizer::Apply(titleText.get(), "Tournament_League");
  TextLocalizer::Apply(descriptionText.get(), "Tournament_Description2");
  // Index 0 is group 1. The null image makes ShowGroup skip the badge, so the empty sprites are
  // never used.
  for (std::size_t i = 0; i < groupText.size(); ++i)
    StarRankDialog::ShowGroup(static_cast<int>(i) + 1, {}, nullptr, groupText[i].get(), groupTitle[i].get());
  ReleaseControl();
}

void StarRankLeagueDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  if (go->name() == "Exit") Dismiss();
}

}  // namespace bubble
