#include "events/star_rank/UpdateGroupDialog.h"

#include "core/common/MathHelper.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "events/StarRankListController.h"
#include "events/star_rank/StarRankLeagueDialog.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

UpdateGroupDialog* UpdateGroupDialog::Show() { return ShowDialog<UpdateGroupDialog>(); }

void UpdateGroupDialog::OnShow() {
  Dialog::OnShow();
  const StarRankListController& league = StarRankListController::Instance();
  const int group = league.userGroup;
  if (engine::Image* image = groupImage.get(); image && group >= 1 && group <= 5) {
    image->SetSprite(groupSprites[static_cast<std::size_t>(group - 1)]);
    image->SetNativeSize();
  }
  StarRankLeagueDialog::ShowGroupName(group, groupText.get(), groupTitle.get());
  TextLocalizer::Apply(title.get(), MathHelper::GetUpdateGroupKey(league.updateState));
  TextLocalizer::Apply(descriptionText.get(), MathHelper::GetUpdateGroupTipKey(league.updateState));
  TextLocalizer::Apply(btnText.get(), "Tournament_btn_Let");
  ReleaseControl();
}

void UpdateGroupDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  if (go->name() == "Go" || go->name() == "Exit") Dismiss();
}

}  // namespace bubble
