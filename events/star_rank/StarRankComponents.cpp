#include "events/star_rank/StarRankComponents.h"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/TemplateFields.h"
#include "engine/Text.h"
#include "events/star_rank/StarRankDialog.h"
#include "events/star_rank/StarRankFinalDialog.h"
#include "events/star_rank/StarRankLeagueDialog.h"
#include "events/star_rank/StarRankPlayerReward.h"
#include "events/star_rank/StarRankUnlockDialog.h"
#include "events/star_rank/UpdateGroupDialog.h"
#include "ui/UiComponents.h"

namespace bubble {
namespace {

using engine::ComponentRegistry;
using engine::GameObject;
using engine::Image;
using engine::TemplateContext;
using engine::Text;
using engine::TemplateFields::ReadRef;
using engine::TemplateFields::ReadRefs;
using nlohmann::json;

using GroupSprites = std::array<std::string, StarRankDialog::kGroups>;

void ReadSprites(GroupSprites& sprites, const json& f) {
  if (!f.contains("groupSprites") || !f.at("groupSprites").is_array()) return;
  const json& list = f.at("groupSprites");
  for (std::size_t i = 0; i < sprites.size() && i < list.size(); ++i)
    if (list[i].is_string()) sprites[i] = list[i].get<std::string>();
}

template <std::size_t N>
void ReadTextArray(std::array<engine::Handle<Text>, N>& out, const json& f, const char* key, const TemplateContext& ctx) {
  const std::vector<engine::Handle<Text>> refs = ReadRefs<Text>(f, key, ctx);
  for (std::size_t i = 0; i < N && i < refs.size(); ++i) out[i] = refs[i];
}

/// The group's badge and name, kept by every screen that shows the player's group.
template <class D>
void ReadGroup(D& d, const json& f, const TemplateContext& ctx) {
  d.groupImage = ReadRef<Image>(f, "groupImage", ctx);
  ReadSprites(d.groupSprites, f);
  d.groupTitle = ReadRef<Text>(f, "groupTitle", ctx);
  d.groupText = ReadRef<Text>(f, "groupText", ctx);
}

}  // namespace

void StarRankComponents::Register() {
  ComponentRegistry& r = ComponentRegistry::Shared();
  if (r.Has("StarRankDialog")) return;
  r.Register<StarRankPlayerReward>("StarRankPlayerReward", [](StarRankPlayerReward&, const json&, const TemplateContext&) {});
  r.Register<StarRankDialog>("StarRankDialog", [](StarRankDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.descriptionTime = ReadRef<Text>(f, "descriptionTime", ctx);
    d.groupTimeText = ReadRef<Text>(f, "groupTimeText", ctx);
    d.rows = ReadRef<GameObject>(f, "rows", ctx);
    d.topPrize = ReadRef<Text>(f, "topPrize", ctx);
    d.topPrizeText = ReadRefs<Text>(f, "topPrizeText", ctx);
    ReadGroup(d, f, ctx);
    d.delayShowObjs = ReadRefs<GameObject>(f, "delayShowObjs", ctx);
    d.loadingImg = ReadRef<GameObject>(f, "loadingImg", ctx);
  });
  r.Register<StarRankFinalDialog>("StarRankFinalDialog", [](StarRankFinalDialog& d, const json& f,
                                                            const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.rows = ReadRef<GameObject>(f, "rows", ctx);
    ReadGroup(d, f, ctx);
    d.collectText = ReadRef<Text>(f, "collectText", ctx);
  });
  r.Register<StarRankLeagueDialog>("StarRankLeagueDialog", [](StarRankLeagueDialog& d, const json& f,
                                                              const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.titleText = ReadRef<Text>(f, "titleText", ctx);
    d.descriptionText = ReadRef<Text>(f, "descriptionText", ctx);
    ReadTextArray(d.groupText, f, "groupText", ctx);
    ReadTextArray(d.groupTitle, f, "groupTitle", ctx);
  });
  r.Register<StarRankUnlockDialog>("StarRankUnlockDialog", [](StarRankUnlockDialog& d, const json& f,
                                                              const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.descriptionText = ReadRef<Text>(f, "descriptionText", ctx);
    d.btnText = ReadRef<Text>(f, "btnText", ctx);
    d.topPrize = ReadRef<Text>(f, "topPrize", ctx);
    d.topPrizeText = ReadRefs<Text>(f, "topPrizeText", ctx);
  });
  r.Register<UpdateGroupDialog>("UpdateGroupDialog", [](UpdateGroupDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.descriptionText = ReadRef<Text>(f, "descriptionText", ctx);
    d.btnText = ReadRef<Text>(f, "btnText", ctx);
    ReadGroup(d, f, ctx);
  });
}

}  // namespace bubble
