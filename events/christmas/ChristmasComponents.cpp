#include "events/christmas/ChristmasComponents.h"

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/TemplateFields.h"
#include "engine/Text.h"
#include "events/RankingRewardItem.h"
#include "events/christmas/ChristmasDialog.h"
#include "events/christmas/ChristmasHelpDialog.h"
#include "events/christmas/ChristmasRankListPanel.h"
#include "events/christmas/ChristmasRewardDialog.h"
#include "events/christmas/ChristmasStoreDialog.h"
#include "events/christmas/ChristmasStoreItem.h"
#include "events/christmas/ChristmasTipDialog.h"
#include "events/christmas/SnowController.h"
#include "events/christmas/SnowflakesController.h"
#include "ui/UiComponents.h"

namespace bubble {
namespace {

using engine::ComponentRegistry;
using engine::GameObject;
using engine::TemplateContext;
using engine::Text;
using engine::TemplateFields::ReadRef;
using engine::TemplateFields::ReadRefs;
using nlohmann::json;

std::vector<std::string> ReadTexts(const json& f, const char* key) {
  std::vector<std::string> out;
  if (f.contains(key))
    for (const json& v : f.at(key)) out.push_back(v.get<std::string>());
  return out;
}

void RegisterShop(ComponentRegistry& r) {
  r.Register<ChristmasStoreDialog>("ChristmasStoreDialog", [](ChristmasStoreDialog& d, const json& f,
                                                              const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.sprites = ReadTexts(f, "sprites");
    d.children = ReadRefs<ChristmasStoreItem>(f, "children", ctx);
  });
  r.Register<ChristmasStoreItem>("ChristmasStoreItem", [](ChristmasStoreItem& s, const json& f,
                                                          const TemplateContext& ctx) {
    s.item = ReadRef<engine::Image>(f, "item", ctx);
    s.textParent = ReadRef<GameObject>(f, "textParent", ctx);
    s.infinite = ReadRef<GameObject>(f, "infinite", ctx);
    s.costCount = ReadRef<Text>(f, "costCount", ctx);
    s.button = ReadRef<GameObject>(f, "button", ctx);
    s.soldOut = ReadRef<GameObject>(f, "soldOut", ctx);
    s.off = ReadRef<GameObject>(f, "off", ctx);
  });
  r.Register<SnowController>("SnowController", [](SnowController& c, const json& f, const TemplateContext& ctx) {
    c.particle = ReadRef<engine::ParticleSystem>(f, "particle", ctx);
  });
  r.Register<SnowflakesController>("SnowflakesController", [](SnowflakesController& c, const json& f,
                                                              const TemplateContext& ctx) {
    c.m_CoinsNumText = ReadRef<Text>(f, "m_CoinsNumText", ctx);
  });
}

void RegisterDialogs(ComponentRegistry& r) {
  r.Register<ChristmasTipDialog>("ChristmasTipDialog", [](ChristmasTipDialog& d, const json& f,
                                                          const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.okText = ReadRef<Text>(f, "okText", ctx);
    d.descriptionText = ReadRef<Text>(f, "descriptionText", ctx);
  });
  r.Register<ChristmasHelpDialog>("ChristmasHelpDialog", [](ChristmasHelpDialog& d, const json& f,
                                                            const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    const auto texts = ReadRefs<Text>(f, "guideText", ctx);
    for (std::size_t i = 0; i < d.guideText.size() && i < texts.size(); ++i) d.guideText[i] = texts[i];
    d.delayObjs = ReadRefs<GameObject>(f, "delayObjs", ctx);
  });
}

template <class T, std::size_t N>
void ReadRefArray(std::array<engine::Handle<T>, N>& out, const json& f, const char* key, const TemplateContext& ctx) {
  const std::vector<engine::Handle<T>> refs = ReadRefs<T>(f, key, ctx);
  for (std::size_t i = 0; i < N && i < refs.size(); ++i) out[i] = refs[i];
}

void RegisterRanking(ComponentRegistry& r) {
  r.Register<ChristmasRankListPanel>("ChristmasRankListPanel",
                                     [](ChristmasRankListPanel&, const json&, const TemplateContext&) {});
  r.Register<ChristmasDialog>("ChristmasDialog", [](ChristmasDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.endTime = ReadRef<Text>(f, "endTime", ctx);
    d.myRanking = ReadRef<Text>(f, "myRanking", ctx);
    d.userRank = ReadRef<Text>(f, "userRank", ctx);
    d.firstPrize = ReadRef<Text>(f, "firstPrize", ctx);
    d.tips = ReadRef<Text>(f, "tips", ctx);
    d.highScore = ReadRef<Text>(f, "highScore", ctx);
    d.rewardButton = ReadRef<Text>(f, "rewardButton", ctx);
    d.collected = ReadRefs<Text>(f, "collected", ctx);
    d.rankList = ReadRef<ChristmasRankListPanel>(f, "rankList", ctx);
    ReadRefArray(d.prizeImages, f, "prizeImages", ctx);
  });
  r.Register<ChristmasRewardDialog>("ChristmasRewardDialog", [](ChristmasRewardDialog& d, const json& f,
                                                                const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.rankingText = ReadRef<Text>(f, "rankingText", ctx);
    d.collectRewardText = ReadRef<Text>(f, "collectRewardText", ctx);
    d.userRankText = ReadRef<Text>(f, "userRankText", ctx);
    d.userCollectText = ReadRef<Text>(f, "userCollectText", ctx);
    d.noRankTipText = ReadRef<Text>(f, "noRankTipText", ctx);
    d.rankingRewardItem = ReadRef<RankingRewardItem>(f, "rankingRewardItem", ctx);
    d.firstPrize = ReadRef<GameObject>(f, "firstPrize", ctx);
    ReadRefArray(d.getFlag, f, "getFlag", ctx);
    ReadRefArray(d.collectText, f, "collectText", ctx);
  });
}

}  // namespace

void ChristmasComponents::Register() {
  ComponentRegistry& r = ComponentRegistry::Shared();
  if (r.Has("ChristmasStoreDialog")) return;
  RegisterShop(r);
  RegisterDialogs(r);
  RegisterRanking(r);
}

}  // namespace bubble
