/*
 * Ties the names that object templates use to the component types of the homeland dialogs and the
 * world map, most with a reader that fills the component from its JSON fields. Register enters the
 * homeland types first and then calls RegisterWorldMap, and both write to the same shared
 * registry. The readers capture nothing: all they work on is the component, fields and context
 * they are handed. A key here must match the spelling in the template data, so renaming a C++
 * member does not require renaming its key.
 */
#include "map/MapComponents.h"

#include <cstddef>

#include <nlohmann/json.hpp>

#include "core/resources/AnimationEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/TemplateFields.h"
#include "engine/Text.h"
#include "map/MapButton.h"
#include "map/MapPart.h"
#include "map/MapPartGarniture.h"
#include "map/MapPartLevel.h"
#include "map/MapStartPart.h"
#include "map/homeland/HomelandGuide.h"
#include "map/homeland/HomelandRewardDialog.h"
#include "map/homeland/HomelandTipsDialog.h"
#include "map/homeland/HomelandUnlockDialog.h"
#include "map/homeland/HomelandWelcomeDialog.h"
#include "ui/UiComponents.h"

namespace bubble {

void MapComponents::Register() {
  using engine::TemplateFields::ReadRef;
  using engine::TemplateFields::ReadVec2;
  using nlohmann::json;
  using engine::TemplateContext;
  using engine::Text;
  engine::ComponentRegistry& r = engine::ComponentRegistry::Shared();
  r.Register<HomelandTipsDialog>("HomelandTipsDialog", [](HomelandTipsDialog& d, const json& f, const TemplateContext& ctx) {
    // The five homeland readers all begin with this shared call for the fields they have in common
    // as layers, then read the references of their own type.
    UiComponents::ReadLayerFields(d, f);
    d.descriptionText = ReadRef<Text>(f, "descriptionText", ctx);
    d.okText = ReadRef<Text>(f, "okText", ctx);
    d.costText = ReadRef<Text>(f, "costText", ctx);
    d.close = ReadRef<engine::GameObject>(f, "close", ctx);
    d.okBtn = ReadRef<engine::GameObject>(f, "okBtn", ctx);
    d.hireBtn = ReadRef<engine::GameObject>(f, "hireBtn", ctx);
  });
  r.Register<HomelandUnlockDialog>("HomelandUnlockDialog",
                                   [](HomelandUnlockDialog& d, const json& f, const TemplateContext& ctx) {
                                     UiComponents::ReadLayerFields(d, f);
                                     d.unlockText = ReadRef<Text>(f, "unlockText", ctx);
                                     d.okText = ReadRef<Text>(f, "okText", ctx);
                                   });
  r.Register<HomelandGuide>("HomelandGuide", [](HomelandGuide& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.homelandButton = ReadRef<engine::GameObject>(f, "homelandButton", ctx);
  });
  r.Register<HomelandWelcomeDialog>("HomelandWelcomeDialog",
                                    [](HomelandWelcomeDialog& d, const json& f, const TemplateContext& ctx) {
                                      UiComponents::ReadLayerFields(d, f);
                                      d.desc1 = ReadRef<Text>(f, "desc1", ctx);
                                      d.desc2 = ReadRef<Text>(f, "desc2", ctx);
                                      d.desc3 = ReadRef<Text>(f, "desc3", ctx);
                                      d.okText = ReadRef<Text>(f, "okText", ctx);
                                    });
  r.Register<HomelandRewardDialog>("HomelandRewardDialog", [](HomelandRewardDialog& d, const json& f,
                                                              const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.btnOK = ReadRef<Text>(f, "btnOK", ctx);
    d.icon = ReadRef<engine::Image>(f, "icon", ctx);
    d.developing = ReadRef<Text>(f, "developing", ctx);
    // The loop stops at the shorter of the two lists, so the template cannot write past the slots
    // of d.icons. With two names for four slots, slots 0 and 1 change and the others keep their
    // values.
    if (f.contains("icons"))
      for (std::size_t i = 0; i < d.icons.size() && i < f.at("icons").size(); ++i)
        d.icons[i] = f.at("icons").at(i).get<std::string>();
    // The current value is passed as the fallback, so the default set in the dialog's class is the
    // one to edit for templates without this key.
    d.itemScale = ReadVec2(f, "itemScale", d.itemScale);
    // Reads up to two [x, y] points: [[10, 20], [30, 40]] gives out[0] = {10, 20} and out[1] =
    // {30, 40}. A missing key or a missing second point leaves the existing value, and further
    // points are ignored. A point with fewer than two numbers makes at() throw.
    const auto readPair = [&f](const char* key, std::array<engine::Vec2, 2>& out) {
      if (!f.contains(key)) return;
      for (std::size_t i = 0; i < out.size() && i < f.at(key).size(); ++i)
        out[i] = {f.at(key).at(i).at(0).get<float>(), f.at(key).at(i).at(1).get<float>()};
    };
    readPair("itemPos", d.itemPos);
    readPair("btnPos", d.btnPos);
  });
  RegisterWorldMap();
}

void MapComponents::RegisterWorldMap() {
  using engine::TemplateFields::ReadRef;
  using Json = nlohmann::json;
  using engine::TemplateContext;
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
  AnimationEvent::RegisterComponent();
  // This type and the next are registered by name alone, with no reader, so a field added to their
  // templates has no effect until one is passed here.
  registry.Register<MapPart>("MapPart");
  registry.Register<MapStartPart>("MapStartPart");
  registry.Register<MapPartLevel>("MapPartLevel", [](MapPartLevel& node, const Json& f, const TemplateContext& ctx) {
    node.m_LevelIdText = ReadRef<engine::Text>(f, "m_LevelIdText", ctx);
    node.m_Bg = ReadRef<engine::Image>(f, "m_Bg", ctx);
    node.locationEffect = ReadRef<engine::GameObject>(f, "locationEffect", ctx);
  });
  registry.Register<MapPartGarniture>("MapPartGarniture", [](MapPartGarniture& slot, const Json& f, const TemplateContext&) {
    // A template without the key gets 0. The context is unused here and in the MapButton reader
    // because neither resolves references to other objects.
    slot.m_GarnitureId = f.value("m_GarnitureId", 0);
  });
  registry.Register<MapButton>("MapButton", [](MapButton& button, const Json& f, const TemplateContext&) {
    // Only the exact text "Left" selects the left side; a missing key or any other spelling,
    // "left" included, gives Right.
    button.m_Orientation = f.value("m_Orientation", std::string("Right")) == "Left" ? MapButton::OrientationType::Left
                                                                                 : MapButton::OrientationType::Right;
    button.offset = f.value("offset", 0.f);
  });
}

}  // namespace bubble
