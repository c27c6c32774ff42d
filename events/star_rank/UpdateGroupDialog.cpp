/*
 * Fills the league's change notice whenever it is shown and closes it on "Go" or "Exit"; the badge
 * and group name follow the league controller's userGroup through StarRankDialog's drawing, while
 * updateState picks the title and description.
 */
#include "events/star_rank/UpdateGroupDialog.h"

#include "core/common/MathHelper.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "events/StarRankListController.h"
#include "events/star_rank/StarRankDialog.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

UpdateGroupDialog* UpdateGroupDialog::Show() { return ShowDialog<UpdateGroupDialog>(); }

void UpdateGroupDialog::OnShow() {
  Dialog::OnShow();
  const StarRankListController& league = StarRankListController::Instance();
  const int group = league.userGroup;
  StarRankDialog::ShowGroup(group, groupSprites, groupImage.get(), groupText.get(), groupTitle.get());
  TextLocalizer::Apply(title.get(), MathHelper::GetUpdateGroupKey(league.updateState));
  TextLocalizer::Apply(descriptionText.get(), MathHelper::GetUpdateGroupTipKey(league.updateState));
  TextLocalizer::Apply(btnText.get(), "Tournament_btn_Let");
  ReleaseControl();
}

void UpdateGroupDialog::OnClick(engine::GameObject* go) {
  // A click without an object, or while the dialog refuses clicks, is dropped before the base
  // class sees it.
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  if (go->name() == "Go" || go->name() == "Exit") Dismiss();
}

}  // namespace bubble
