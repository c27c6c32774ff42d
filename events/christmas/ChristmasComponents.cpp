#include "events/christmas/ChristmasComponents.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/TemplateFields.h"
#include "engine/Text.h"
#include "events/christmas/ChristmasHelpDialog.h"
#include "events/christmas/ChristmasStoreDialog.h"
#include "events/christmas/ChristmasStoreItem.h"
#include "events/christmas/ChristmasTipDialog.h"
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

}  // namespace

void ChristmasComponents::Register() {
  ComponentRegistry& r = ComponentRegistry::Shared();
  if (r.Has("ChristmasStoreDialog")) return;
  RegisterShop(r);
  RegisterDialogs(r);
}

}  // namespace bubble
