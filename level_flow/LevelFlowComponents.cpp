#include "level_flow/LevelFlowComponents.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "level_flow/GameSettingDialog.h"
#include "level_flow/LevelEndDialogs.h"
#include "ui/dialogs/ShellDialogs.h"

namespace bubble {

void LevelFlowComponents::Register() {
  engine::ComponentRegistry& r = engine::ComponentRegistry::Shared();
  r.Register<GameSettingDialog>(
      "GameSettingDialog", [](GameSettingDialog& d, const nlohmann::json& f, const engine::TemplateContext& ctx) {
        ShellDialogs::ReadSettingFields(d, f, ctx);
        d.restartBtn = engine::TemplateFields::ReadRef<engine::GameObject>(f, "restartBtn", ctx);
      });
  LevelEndDialogs::Register();
}

}  // namespace bubble
