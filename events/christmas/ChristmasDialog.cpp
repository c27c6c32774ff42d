/*
 * Fills the event screen once when it opens, after which only the countdown keeps changing it.
 * InitParam brings the shared leaderboard up to date first and then reads rank and snow from the
 * same two singletons, so the rows, the rank and the totals agree. ShowCountDown works from the
 * remaining time InitParam stored just before it. Clicks are told apart by the clicked object's
 * name.
 */
#include "events/christmas/ChristmasDialog.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "events/ActivityCountdown.h"
#include "events/RankingRewardDialog.h"
#include "events/christmas/ChristmasActivity.h"
#include "events/christmas/ChristmasRankListController.h"
#include "events/christmas/ChristmasRankListPanel.h"
#include "services/sdk/WagmoorHelper.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

ChristmasDialog* ChristmasDialog::Show() { return ShowDialog<ChristmasDialog>(); }

void ChristmasDialog::OnShow() {
  Dialog::OnShow();
  InitParam();
  ReleaseControl();
}

void ChristmasDialog::InitParam() {
  ChristmasRankListController& list = ChristmasRankListController::Instance();
  // False because opening the screen wins no snow: the simulated players grow by the hours passed,
  // the player is placed again, and the list is saved. This must precede the panel and the rank
  // text, which read the result.
  list.CalculateRankList(false);
  if (ChristmasRankListPanel* panel = rankList.get()) panel->ShowRankList();
  if (engine::Text* rank = userRank.get()) rank->SetText(std::to_string(list.UserRank()));
  const std::string total = std::to_string(ChristmasActivity::Instance().SnowTotalCount());
  for (const auto& text : collected)
    if (engine::Text* t = text.get()) t->SetText(total);
  const bool cash = WagmoorHelper::CanShowWagmoor();
  if (engine::GameObject* prize = prizeImages[0].get()) prize->SetActive(cash);
  if (engine::GameObject* prize = prizeImages[1].get()) prize->SetActive(!cash);

  TextLocalizer::Apply(title.get(), "Christmas_Snow_Title");
  TextLocalizer::Apply(myRanking.get(), "Christmas_Snow_Myranking");
  TextLocalizer::Apply(firstPrize.get(), "Christmas_Snow_FristPrize");
  TextLocalizer::Apply(tips.get(), "Christmas_Snow_Description");
  TextLocalizer::Apply(highScore.get(), "Christmas_Snow_HighScore");
  TextLocalizer::Apply(rewardButton.get(), "Christmas_Snow_Rankingreward");

  remainTime = ChristmasActivity::Instance().CheckRemainTime();
  ShowCountDown();
}

void ChristmasDialog::ShowCountDown() {
  engine::Text* time = endTime.get();
  if (!time) return;
  // The time left can be 0 or negative once the event is over; the text is then hidden and no
  // countdown starts.
  if (remainTime <= 0) {
    time->gameObject()->SetActive(false);
    return;
  }
  time->gameObject()->SetActive(true);
  auto* countdown = time->gameObject()->GetComponent<ActivityCountdown>();
  // An existing countdown is reused, so a second call does not put another one on the same text.
  if (!countdown) countdown = time->gameObject()->AddComponent<ActivityCountdown>();
  countdown->key = std::string(kEndsKey);
  countdown->format = ActivityCountdown::Format::Dialog;
  // The callback runs later, so it holds a handle and checks it instead of keeping the raw
  // pointer.
  engine::Handle<engine::Text> text(time);
  countdown->onEnd = [text] {
    if (engine::Text* t = text.get()) t->gameObject()->SetActive(false);
  };
  countdown->Start(remainTime);
}

void ChristmasDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "Ranking") RankingRewardDialog::Show(RankingRewardDialog::kChristmas);
  else if (name == "Exit") Dismiss();
}

}  // namespace bubble
