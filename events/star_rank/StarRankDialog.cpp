#include "events/star_rank/StarRankDialog.h"

#include <string>
#include <tuple>

#include "core/common/MathHelper.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "events/ActivityCountdown.h"
#include "events/RankPlayer.h"
#include "events/StarRankListController.h"
#include "events/star_rank/StarRankActivity.h"
#include "ui/profile/UserDataController.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

StarRankDialog* StarRankDialog::Show() { return ShowDialog<StarRankDialog>(); }

void StarRankDialog::OnShow() {
  Dialog::OnShow();
  StarRankListController& league = StarRankListController::Instance();
  league.UserRankDown(false);
  TextLocalizer::Apply(title.get(), "Tournament_Tournament");
  TextLocalizer::Apply(groupTitle.get(), MathHelper::GetStarGroupKey(league.userGroup));
  const StarRankActivity& activity = StarRankActivity::Instance();
  for (auto [text, key, seconds] : {std::tuple{descriptionTime.get(), "Tournament_Ends", activity.CheckRemainTime()},
                                    std::tuple{groupTimeText.get(), "Tournament_League_Ends", activity.TodayRemainTime()}}) {
    if (!text) continue;
    auto* countdown = text->gameObject()->GetComponent<ActivityCountdown>();
    if (!countdown) countdown = text->gameObject()->AddComponent<ActivityCountdown>();
    countdown->key = key;
    countdown->format = ActivityCountdown::Format::Dialog;
    countdown->zerosAtEnd = true;
    countdown->Start(seconds);
  }
  ShowRankList();
  ReleaseControl();
}

void StarRankDialog::ShowRankList() {
  engine::GameObject* list = rows.get();
  if (!list) return;
  const StarRankListController& league = StarRankListController::Instance();
  const int playerRank = league.rankUserData.rank;
  int above = 0;
  int slot = 0;
  for (const StarRankUserData& row : league.rankingDatas) {
    RankPlayer* widget = RowAt(slot);
    if (!widget) break;
    // In the top group the list stops at the player past the tenth place.
    const bool hidden = league.userGroup == StarRankListController::kTopGroup && row.rank >= playerRank &&
                        row.rank > StarRankListController::kPromotionRank;
    if (hidden) continue;
    if (row.rank < playerRank) ++above;
    widget->SetPlayerData(true, row.userData.icon, row.userData.name, row.rank, row.starCount, false);
    ++slot;
  }
  for (RankPlayer* unused = RowAt(slot); unused; unused = RowAt(++slot)) unused->SetPlayerData(false, 0, {}, 0, 0, false);
  engine::GameObject* playerObject = list->Find("Player");
  RankPlayer* player = playerObject ? playerObject->GetComponent<RankPlayer>() : nullptr;
  if (!player) return;
  UserDataController& profile = UserDataController::Instance();
  profile.LoadData();
  player->SetPlayerData(true, profile.userIcon, profile.userName, playerRank, league.rankUserData.starCount, true);
  playerObject->SetSiblingIndex(above);
}

RankPlayer* StarRankDialog::RowAt(int slot) const {
  engine::GameObject* list = rows.get();
  engine::GameObject* row = list ? list->Find("Row" + std::to_string(slot)) : nullptr;
  return row ? row->GetComponent<RankPlayer>() : nullptr;
}

void StarRankDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick()) return;
  Dialog::OnClick(go);
  if (go->name() == "Exit") Dismiss();
}

}  // namespace bubble
