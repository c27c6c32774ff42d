/*
 * Fills in its localized title and description on each show and closes on "Exit", without touching
 * the event's state.
 */
#include "events/boss/BossRankingRewardDialog.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

BossRankingRewardDialog* BossRankingRewardDialog::Show() { return ShowDialog<BossRankingRewardDialog>(); }

void BossRankingRewardDialog::OnShow() {
  Dialog::OnShow();
  TextLocalizer::Apply(title.get(), "Boss_Tips_Title");
  TextLocalizer::Apply(description.get(), "Boss_Tips_Description");
  ReleaseControl();
}

void BossRankingRewardDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick()) return;
  Dialog::OnClick(go);
  // Other buttons get no further than the base class's handling.
  if (go->name() == "Exit") Dismiss();
}

}  // namespace bubble
