/*
 * Ties the members of the boss screens to the field names used in object templates. Each class is
 * registered with a lambda that pairs a template field with the member it fills, so a renamed
 * field has to change on both sides. Register fills the shared registry once; AddSceneDialogs
 * separately prepares the dialogs that other screens push by name.
 */
#include "events/boss/BossComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "events/RankListPanel.h"
#include "events/boss/BossChallengeDialog.h"
#include "events/boss/BossCountBuyDialog.h"
#include "events/boss/BossEndWindow.h"
#include "events/boss/BossRankListPanel.h"
#include "events/boss/BossRankingRewardDialog.h"
#include "events/boss/NoBossTipDialog.h"
#include "ui/UiComponents.h"
#include "ui/dialogs/ShellDialogs.h"
#include "ui/widgets/ScrollNumber.h"

namespace bubble {

void BossComponents::Register() {
  engine::ComponentRegistry& r = engine::ComponentRegistry::Shared();
  // One name stands for the whole set: a repeated call stops here, before the first registration.
  // A class added below is therefore covered by the same check.
  if (r.Has("BossChallengeDialog")) return;
  UiComponents::RegisterWidget<BossRankListPanel>(r, "BossRankListPanel", [](auto& p, const auto& read) {
    // Despite its plural name this is a single handle, to the strip that draws the rows.
    read(p.rows, "rows");
  });
  UiComponents::RegisterLayer<BossChallengeDialog>(r, "BossChallengeDialog", [](auto& d, const auto& read) {
    read(d.title, "title");
    read(d.rankRewardText, "rankRewardText");
    read(d.descriptionTime, "descriptionTime");
    read(d.highScoreText, "highScoreText");
    read(d.tipText, "tipText");
    read(d.freePlayCountText, "freePlayCountText");
    read(d.collectButtonText, "collectButtonText");
    read(d.rankList, "rankList");
    read(d.startBtn, "startBtn");
    read(d.exitBtn, "exitBtn");
    read(d.collectBtn, "collectBtn");
    read(d.spider, "spider");
  });
  UiComponents::RegisterLayer<BossEndWindow>(r, "BossEndWindow", [](auto& w, const auto& read) {
    read(w.freePlayCountText, "freePlayCountText");
    read(w.scoreText, "scoreText");
    read(w.scoreTitle, "scoreTitle");
    read(w.spider, "spider");
    read(w.rankList, "rankList");
    read(w.scrollNumber, "scrollNumber");
    // The array's order matters: SetScore picks index 1 for a run that beat the last boss and
    // index 0 for the others.
    read(w.newRecords, "newRecords");
  });
  UiComponents::RegisterLayer<BossCountBuyDialog>(r, "BossCountBuyDialog", [](auto& d, const auto& read) {
    read(d.title, "title");
    read(d.description, "description");
    read(d.priceText, "priceText");
    read(d.spider, "spider");
  });
  UiComponents::RegisterLayer<NoBossTipDialog>(r, "NoBossTipDialog", [](auto& d, const auto& read) {
    read(d.okText, "okText");
    read(d.descriptionText, "descriptionText");
    read(d.spider, "spider");
  });
  UiComponents::RegisterLayer<BossRankingRewardDialog>(r, "BossRankingRewardDialog", [](auto& d, const auto& read) {
    read(d.title, "title");
    read(d.description, "description");
  });
}

// An exception leaves the loop, so a missing BossEndWindow template also keeps BossCountBuyDialog
// from being made.
void BossComponents::AddSceneDialogs(LayerManager& manager) {
  for (std::string_view name : kSceneDialogs) ShellDialogs::AddSceneDialog(manager, name);
}

}  // namespace bubble
