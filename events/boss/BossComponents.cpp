#include "events/boss/BossComponents.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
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
namespace {

using engine::ComponentRegistry;
using engine::GameObject;
using engine::TemplateContext;
using engine::Text;
using engine::TemplateFields::ReadRef;
using engine::TemplateFields::ReadRefs;
using nlohmann::json;

}  // namespace

void BossComponents::Register() {
  ComponentRegistry& r = ComponentRegistry::Shared();
  if (r.Has("BossChallengeDialog")) return;
  r.Register<BossRankListPanel>("BossRankListPanel", [](BossRankListPanel& p, const json& f, const TemplateContext& ctx) {
    p.rows = ReadRef<RankListPanel>(f, "rows", ctx);
  });
  r.Register<BossChallengeDialog>("BossChallengeDialog", [](BossChallengeDialog& d, const json& f,
                                                            const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.rankRewardText = ReadRef<Text>(f, "rankRewardText", ctx);
    d.descriptionTime = ReadRef<Text>(f, "descriptionTime", ctx);
    d.highScoreText = ReadRef<Text>(f, "highScoreText", ctx);
    d.tipText = ReadRef<Text>(f, "tipText", ctx);
    d.freePlayCountText = ReadRef<Text>(f, "freePlayCountText", ctx);
    d.collectButtonText = ReadRef<Text>(f, "collectButtonText", ctx);
    d.rankList = ReadRef<BossRankListPanel>(f, "rankList", ctx);
    d.startBtn = ReadRef<GameObject>(f, "startBtn", ctx);
    d.exitBtn = ReadRef<GameObject>(f, "exitBtn", ctx);
    d.collectBtn = ReadRef<GameObject>(f, "collectBtn", ctx);
    d.spider = ReadRef<GameObject>(f, "spider", ctx);
  });
  r.Register<BossEndWindow>("BossEndWindow", [](BossEndWindow& w, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(w, f);
    w.freePlayCountText = ReadRef<Text>(f, "freePlayCountText", ctx);
    w.scoreText = ReadRef<Text>(f, "scoreText", ctx);
    w.scoreTitle = ReadRef<Text>(f, "scoreTitle", ctx);
    w.spider = ReadRef<GameObject>(f, "spider", ctx);
    w.rankList = ReadRef<BossRankListPanel>(f, "rankList", ctx);
    w.scrollNumber = ReadRef<ScrollNumber>(f, "scrollNumber", ctx);
    const std::vector<engine::Handle<GameObject>> marks = ReadRefs<GameObject>(f, "newRecords", ctx);
    for (std::size_t i = 0; i < w.newRecords.size() && i < marks.size(); ++i) w.newRecords[i] = marks[i];
  });
  r.Register<BossCountBuyDialog>("BossCountBuyDialog", [](BossCountBuyDialog& d, const json& f,
                                                          const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.description = ReadRef<Text>(f, "description", ctx);
    d.priceText = ReadRef<Text>(f, "priceText", ctx);
    d.spider = ReadRef<GameObject>(f, "spider", ctx);
  });
  r.Register<NoBossTipDialog>("NoBossTipDialog", [](NoBossTipDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.okText = ReadRef<Text>(f, "okText", ctx);
    d.descriptionText = ReadRef<Text>(f, "descriptionText", ctx);
    d.spider = ReadRef<GameObject>(f, "spider", ctx);
  });
  r.Register<BossRankingRewardDialog>("BossRankingRewardDialog", [](BossRankingRewardDialog& d, const json& f,
                                                                    const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.description = ReadRef<Text>(f, "description", ctx);
  });
}

void BossComponents::AddSceneDialogs(LayerManager& manager) {
  for (std::string_view name : kSceneDialogs) ShellDialogs::AddSceneDialog(manager, name);
}

}  // namespace bubble
