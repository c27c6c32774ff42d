#include "map/MapComponents.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Text.h"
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
}

}  // namespace bubble
