#include "level_flow/LevelFlowComponents.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/TemplateFields.h"
#include "engine/Text.h"
#include "level_flow/GameInfoDialog.h"
#include "level_flow/GameSettingDialog.h"
#include "level_flow/GetInGameDialog.h"
#include "ui/dialogs/ShellDialogs.h"
#include "ui/UiComponents.h"

namespace bubble {
namespace {

using engine::GameObject;
using engine::TemplateContext;
using engine::TemplateFields::ReadRef;
using engine::TemplateFields::ReadRefs;
using nlohmann::json;

// Fixed-size arrays of references: extra paths are ignored, missing ones stay null.
template <class T, std::size_t N>
void ReadRefArray(std::array<engine::Handle<T>, N>& out, const json& f, const char* key, const TemplateContext& ctx) {
  const std::vector<engine::Handle<T>> refs = ReadRefs<T>(f, key, ctx);
  for (std::size_t i = 0; i < N && i < refs.size(); ++i) out[i] = refs[i];
}

std::vector<DescriptionItem> ReadDescriptionItems(const json& f, const TemplateContext& ctx) {
  std::vector<DescriptionItem> items;
  if (!f.contains("descItems")) return items;
  for (const json& row : f.at("descItems")) {
    DescriptionItem item;
    item.descText = ReadRef<engine::Text>(row, "descText", ctx);
    item.gameObjects = ReadRefs<GameObject>(row, "gameObjects", ctx);
    items.push_back(std::move(item));
  }
  return items;
}

void RegisterGetInGameDialog(engine::ComponentRegistry& r) {
  r.Register<GetInGameDialog>("GetInGameDialog", [](GetInGameDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.levelText = ReadRef<engine::Text>(f, "levelText", ctx);
    d.challengeImage = ReadRef<GameObject>(f, "challengeImage", ctx);
    d.passRateText = ReadRef<engine::Text>(f, "passRateText", ctx);
    d.hardText = ReadRef<engine::Text>(f, "hardText", ctx);
    d.christmasText = ReadRef<engine::Text>(f, "christmasText", ctx);
    d.recordTag = ReadRef<GameObject>(f, "recordTag", ctx);
    d.stars = ReadRef<GameObject>(f, "stars", ctx);
    d.winningBuff = ReadRef<GameObject>(f, "winningBuff", ctx);
    d.descItems = ReadDescriptionItems(f, ctx);
    d.startBtn = ReadRef<GameObject>(f, "startBtn", ctx);
    ReadRefArray(d.startBtnPos, f, "startBtnPos", ctx);
    ReadRefArray(d.boosterSlots, f, "boosterSlots", ctx);
  });
}

void RegisterGameInfoDialog(engine::ComponentRegistry& r) {
  r.Register<GameInfoDialog>("GameInfoDialog", [](GameInfoDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.body = ReadRef<GameObject>(f, "body", ctx);
    d.image = ReadRef<engine::Image>(f, "image", ctx);
    if (f.contains("sprites"))
      for (std::size_t i = 0; i < d.sprites.size() && i < f.at("sprites").size(); ++i)
        d.sprites[i] = engine::Sprite::Load(f.at("sprites").at(i).get<std::string>());
    d.target = ReadRef<engine::Text>(f, "target", ctx);
    d.hardTag = ReadRef<GameObject>(f, "hardTag", ctx);
    d.passRateText = ReadRef<engine::Text>(f, "passRateText", ctx);
    d.hardText = ReadRef<engine::Text>(f, "hardText", ctx);
  });
}

}  // namespace

void LevelFlowComponents::Register() {
  engine::ComponentRegistry& r = engine::ComponentRegistry::Shared();
  r.Register<GameSettingDialog>("GameSettingDialog", [](GameSettingDialog& d, const json& f, const TemplateContext& ctx) {
    ShellDialogs::ReadSettingFields(d, f, ctx);
    d.restartBtn = ReadRef<GameObject>(f, "restartBtn", ctx);
  });
  RegisterGetInGameDialog(r);
  RegisterGameInfoDialog(r);
}

void LevelFlowComponents::AddSceneDialogs(LayerManager& manager) {
  for (std::string_view name : kSceneDialogs) ShellDialogs::AddSceneDialog(manager, name);
}

}  // namespace bubble
