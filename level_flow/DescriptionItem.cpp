/*
 * Passes one flag to the text's object and each listed object, resolving every handle afresh, so a
 * partly destroyed row still switches what remains.
 */
#include "level_flow/DescriptionItem.h"

#include "engine/GameObject.h"
#include "engine/Text.h"

namespace bubble {

void DescriptionItem::SetActive(bool state) const {
  if (engine::Text* text = descText.get()) text->gameObject()->SetActive(state);
  for (const engine::Handle<engine::GameObject>& object : gameObjects)
    if (engine::GameObject* o = object.get()) o->SetActive(state);
}

}  // namespace bubble
