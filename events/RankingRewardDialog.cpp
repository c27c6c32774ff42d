/*
 * Opens the end-reward table and adapts its title and prize picture to the event type. Show
 * creates the dialog and Fill does all the adapting, so the type itself is not kept.
 */
#include "events/RankingRewardDialog.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "services/sdk/WagmoorHelper.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

RankingRewardDialog* RankingRewardDialog::Show(int type) {
  RankingRewardDialog* dialog = ShowDialog<RankingRewardDialog>();
  if (dialog) dialog->Fill(type);
  return dialog;
}

void RankingRewardDialog::Fill(int type) {
  const bool christmas = type == kChristmas;
  TextLocalizer::Apply(title.get(), christmas ? "Christmas_Snow_Title" : "Scorpions_Title");
  TextLocalizer::Apply(firstPrizeText.get(), "Scorpions_FirstPrize");
  TextLocalizer::Apply(description.get(), "Scorpions_Description_Reward");
  if (type == kItemCollect || christmas) {
    // Only the Christmas type asks WagmoorHelper; item-collect gets index 0 without the call. The
    // loop then switches one picture on and the other off, while a type outside this branch leaves
    // both as the template has them.
    const int shown = christmas && WagmoorHelper::CanShowWagmoor() ? 1 : 0;
    for (std::size_t i = 0; i < prizes.size(); ++i)
      if (engine::GameObject* prize = prizes[i].get()) prize->SetActive(static_cast<int>(i) == shown);
  }
  RolePicture::Show(emitter.get(), roles);
  ReleaseControl();
}

void RankingRewardDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick()) return;
  Dialog::OnClick(go);
  if (go->name() == "Exit") Dismiss();
}

}  // namespace bubble
