/*
 * Supplies the skill button's caption and pushes the skill-bubble screen onto the layer stack when
 * the button is tapped.
 */
#include "map/SkillShopEntry.h"

#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "engine/Log.h"
#include "map/MapLayer.h"
#include "ui/layers/LayerDef.h"
#include "ui/layers/LayerManager.h"

namespace bubble {

std::string SkillShopEntry::Caption() const {
  return LanguageHelper::TryGetLanguageText(LanguageKey::SKILLBUBBLE_TITLE).value_or("Skills");
}

void SkillShopEntry::OnTap(MapLayer& map) {
  LayerManager* stack = map.m_GameMain.get();
  // Checked before the push: without a layer stack, or with the dialog not attached to it, the tap
  // only logs.
  if (!stack || !stack->IsLayerAttached(LayerDef::LAYER_SKILLBUBBLEDIALOG)) {
    engine::Log::Warning("The skill-bubble screen is not in this scene");
    return;
  }
  map.PushLayer(LayerDef::LAYER_SKILLBUBBLEDIALOG);
}

}  // namespace bubble
