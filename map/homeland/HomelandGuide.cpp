#include "map/homeland/HomelandGuide.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "map/MapLayer.h"
#include "ui/layers/LayerDef.h"
#include "ui/layers/LayerManager.h"

namespace bubble {

HomelandGuide* HomelandGuide::Show() { return ShowDialog<HomelandGuide>(); }

void HomelandGuide::OnShow() {
  Dialog::OnShow();
  mLeaving = false;
  LayerManager* stack = m_GameMain.get();
  auto* map = stack ? dynamic_cast<MapLayer*>(stack->GetLayer(LayerDef::LAYER_MAP)) : nullptr;
  engine::GameObject* target = map ? map->homelandButton.get() : nullptr;
  engine::GameObject* button = homelandButton.get();
  auto* buttonRect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
  // Without the map's button the template's own place stands.
  if (!target || !buttonRect || button->parent() != gameObject()) return;
  // Both layers cover the same screen: the button's place in the map's own space is its place
  // here, whatever the two layers' enter animations do to them meanwhile.
  buttonRect->SetAnchoredPosition(map->gameObject()->InverseTransformPoint(target->position()));
}

void HomelandGuide::OnClick(engine::GameObject* go) {
  Dialog::OnClick(go);
  if (!go || !CanClick() || mLeaving || go->name() != "Homeland") return;
  mLeaving = true;
  Dismiss();
  PushLayer(LayerDef::LAYER_HOMELAND);
}

}  // namespace bubble
