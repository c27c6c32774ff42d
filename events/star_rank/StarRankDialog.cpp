#include "events/star_rank/StarRankDialog.h"

#include <string>
#include <tuple>

#include "core/common/MathHelper.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "events/ActivityCountdown.h"
#include "events/StarRankListController.h"
#include "events/star_rank/StarRankActivity.h"
#include "ui/profile/UserDataController.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

void SetRow(engine::GameObject* row, int rank, const std::string& name, int stars) {
  if (!row) return;
  row->SetActive(true);
  if (auto* t = row->Find("Rank") ? row->Find("Rank")->GetComponent<engine::Text>() : nullptr) t->SetText(std::to_string(rank));
  if (auto* t = row->Find("Name") ? row->Find("Name")->GetComponent<engine::Text>() : nullptr) t->SetText(name);
  if (auto* t = row->Find("Stars") ? row->Find("Stars")->GetComponent<engine::Text>() : nullptr) t->SetText(std::to_string(stars));
}

}  // namespace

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
    engine::GameObject* widget = list->Find("Row" + std::to_string(slot));
    if (!widget) break;
    const bool hidden = league.userGroup == StarRankListController::kTopGroup && row.rank >= playerRank &&
                        row.rank > StarRankListController::kPromotionRank;
    if (hidden) continue;
    if (row.rank < playerRank) ++above;
    SetRow(widget, row.rank, row.userData.name, row.starCount);
    ++slot;
  }
  for (engine::GameObject* unused = list->Find("Row" + std::to_string(slot)); unused;
       unused = list->Find("Row" + std::to_string(++slot)))
    unused->SetActive(false);
  engine::GameObject* player = list->Find("Player");
  UserDataController& profile = UserDataController::Instance();
  profile.LoadData();
  SetRow(player, playerRank, profile.userName, league.rankUserData.starCount);
  if (player) player->SetSiblingIndex(above);
}

void StarRankDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick()) return;
  Dialog::OnClick(go);
  if (go->name() == "Exit") Dismiss();
}

}  // namespace bubble
