/*
 * Shows a slot's decoration by clearing what it made before, asking the manifest for the template
 * of this section and slot, and instantiating it under the slot object.
 */
#include "map/MapPartGarniture.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"
#include "map/MapPartGarnituresManifest.h"

namespace bubble {

void MapPartGarniture::SetParentPartId(int id) {
  mParentPartId = id;
  SetGarnitureObject();
}

MapPartGarnituresManifest MapPartGarniture::GetManifest() {
  return MapPartGarnituresManifest::Load(std::string(MAP_PART_GARNITURES_MANIFEST_DIR) + kManifestName);
}

void MapPartGarniture::SetGarnitureObject() {
  std::vector<engine::GameObject*> made;
  // Gathered before anything is destroyed, so the walk by index does not depend on how Destroy
  // changes the child list.
  for (int i = 0; i < gameObject()->childCount(); ++i)
    if (engine::GameObject* child = gameObject()->GetChild(i); !child->name().starts_with(kKeptPrefix)) made.push_back(child);
  for (engine::GameObject* child : made) world().Destroy(child);

  const std::string path = GetManifest().TemplateAt(mParentPartId, m_GarnitureId);
  if (path.empty()) return;
  try {
    engine::TemplateLoader::Instantiate(world(), path, gameObject());
  } catch (const std::exception& e) {
    // A template that cannot be made leaves this slot bare and lets the section's other slots go
    // on.
    engine::Log::Error("Map decoration ", path, " not made: ", e.what());
  }
}

}  // namespace bubble
