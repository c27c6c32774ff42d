#include "map/MapComponents.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Text.h"
#include "core/resources/AnimationEvent.h"
#include "engine/Image.h"
#include "map/MapButton.h"
#include "map/MapPart.h"
#include "map/MapPartGarniture.h"
#include "map/MapPartLevel.h"
#include "map/MapStartPart.h"
#include "map/homeland/HomelandTipsDialog.h"
#include "ui/UiComponents.h"

namespace bubble {

void MapComponents::Register() {
  using engine::TemplateFields::ReadRef;
  engine::ComponentRegistry::Shared().Register<HomelandTipsDialog>(
      "HomelandTipsDialog", [](HomelandTipsDialog& d, const nlohmann::json& f, const engine::TemplateContext& ctx) {
        UiComponents::ReadLayerFields(d, f);
        d.descriptionText = ReadRef<engine::Text>(f, "descriptionText", ctx);
        d.okText = ReadRef<engine::Text>(f, "okText", ctx);
        d.costText = ReadRef<engine::Text>(f, "costText", ctx);
        d.close = ReadRef<engine::GameObject>(f, "close", ctx);
        d.okBtn = ReadRef<engine::GameObject>(f, "okBtn", ctx);
        d.hireBtn = ReadRef<engine::GameObject>(f, "hireBtn", ctx);
      });
  RegisterWorldMap();
}

void MapComponents::RegisterWorldMap() {
  using engine::TemplateFields::ReadRef;
  using Json = nlohmann::json;
  using engine::TemplateContext;
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
  AnimationEvent::RegisterComponent();
  registry.Register<MapPart>("MapPart");
  registry.Register<MapStartPart>("MapStartPart");
  registry.Register<MapPartLevel>("MapPartLevel", [](MapPartLevel& node, const Json& f, const TemplateContext& ctx) {
    node.m_LevelIdText = ReadRef<engine::Text>(f, "m_LevelIdText", ctx);
    node.m_Bg = ReadRef<engine::Image>(f, "m_Bg", ctx);
    node.locationEffect = ReadRef<engine::GameObject>(f, "locationEffect", ctx);
  });
  registry.Register<MapPartGarniture>("MapPartGarniture", [](MapPartGarniture& slot, const Json& f, const TemplateContext&) {
    slot.m_GarnitureId = f.value("m_GarnitureId", 0);
  });
  registry.Register<MapButton>("MapButton", [](MapButton& button, const Json& f, const TemplateContext&) {
    button.m_Orientation = f.value("m_Orientation", std::string("Right")) == "Left" ? MapButton::OrientationType::Left
                                                                                 : MapButton::OrientationType::Right;
    button.offset = f.value("offset", 0.f);
  });
}

}  // namespace bubble
