/*
 * Fills the event screen from the leaderboard and starts its countdown. OnShow recalculates the
 * list before anything reads it, so the panel, the rank and the totals show the same state.
 */
#include "events/item_collect/ItemCollectDialog.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "events/ActivityCountdown.h"
#include "events/RankListController.h"
#include "events/RankListPanel.h"
#include "events/item_collect/ItemCollectActivity.h"
#include "events/RankingRewardDialog.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

ItemCollectDialog* ItemCollectDialog::Show() { return ShowDialog<ItemCollectDialog>(); }

void ItemCollectDialog::OnShow() {
  Dialog::OnShow();
  RankListController& list = RankListController::Instance();
  list.CalculateRankList(false, false);
  if (RankListPanel* panel = rankList.get()) panel->ShowRankList(false);
  // A rank of 0 or less is no place on the list and shows as "-".
  if (engine::Text* rank = userRankText.get()) rank->SetText(list.userRank > 0 ? std::to_string(list.userRank) : "-");
  const std::string total = std::to_string(list.Total());
  for (const auto& text : totalTexts)
    if (engine::Text* t = text.get()) t->SetText(total);
  TextLocalizer::Apply(firstPrizeText.get(), "Scorpions_FirstPrize");
  TextLocalizer::Apply(highScoreText.get(), "Scorpions_HighScore");
  TextLocalizer::Apply(myRankingText.get(), "Scorpions_Myranking");
  TextLocalizer::Apply(title.get(), "Scorpions_Title");
  TextLocalizer::Apply(rankingRewardText.get(), "Scorpions_Rankingreward");
  TextLocalizer::Apply(description.get(), "Scorpions_Description");
  if (engine::Text* time = descriptionTime.get()) {
    auto* countdown = time->gameObject()->GetComponent<ActivityCountdown>();
    // An existing countdown is reused, so showing the dialog again does not put a second one on
    // the same text.
    if (!countdown) countdown = time->gameObject()->AddComponent<ActivityCountdown>();
    countdown->key = kEndsKey;
    countdown->format = ActivityCountdown::Format::Dialog;
    // The callback holds a handle, not a pointer, and does nothing if the line is gone by the time
    // the countdown ends.
    engine::Handle<engine::GameObject> line(time->gameObject());
    countdown->onEnd = [line] {
      if (engine::GameObject* o = line.get()) o->SetActive(false);
    };
    // Shown before Start, because an earlier end may have hidden the line; onEnd is set by then
    // too.
    time->gameObject()->SetActive(true);
    countdown->Start(ItemCollectActivity::Instance().CheckRemainTime());
  }
  RolePicture::Show(emitter.get(), roles);
  ReleaseControl();
}

void ItemCollectDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick()) return;
  Dialog::OnClick(go);
  // The reward table opens on top; this dialog is not dismissed.
  if (go->name() == "Ranking") RankingRewardDialog::Show(RankingRewardDialog::kItemCollect);
  else if (go->name() == "Exit") Dismiss();
}

}  // namespace bubble
