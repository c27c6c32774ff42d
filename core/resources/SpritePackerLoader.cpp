/*
 * Builds a static map from path to sprite on the first look-up and serves later ones from it. Load
 * calls EnsureInit, which returns at once while a loader lives; OnDestroy empties the map so that
 * the next look-up rebuilds it. Without a current world nothing is built.
 */
#include "core/resources/SpritePackerLoader.h"

#include <exception>

#include "core/resources/SpritePackerContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"

namespace bubble {

void SpritePackerLoader::EnsureInit() {
  if (sInstance) return;
  engine::World* world = engine::World::Current();
  if (!world) return;
  engine::GameObject* object = world->CreateObject("SpritePackerLoader");
  // Set before the template is read, so a failed read still leaves a live loader and is not tried
  // again on the next look-up.
  sInstance = object->AddComponent<SpritePackerLoader>();
  sDictionary.clear();

  SpritePackerContainer::Register();
  SpritePackerContainer* container = nullptr;
  if (engine::TemplateLoader::Exists(kContainerTemplate)) {
    try {
      // Read under an inactive holder: the copy is data, never shown.
      engine::GameObject* holder = world->CreateObject("Container", object);
      holder->SetActive(false);
      engine::GameObject* copy = engine::TemplateLoader::Instantiate(*world, kContainerTemplate, holder);
      container = copy->GetComponent<SpritePackerContainer>();
    } catch (const std::exception& e) {
      engine::Log::Error("SpritePackerLoader: ", kContainerTemplate, " could not be read: ", e.what());
    }
  }
  if (!container) {
    engine::Log::Warning("Cannot load ", engine::Resources::Shared().root().string(), "/", ResPath);
    return;
  }
  // A path with no sprite at its index maps to null, which callers of Load see just like an
  // unknown path.
  for (std::size_t i = 0; i < container->m_Paths.size(); ++i)
    sDictionary[container->m_Paths[i]] = i < container->m_Sprites.size() ? container->m_Sprites[i] : nullptr;
}

std::shared_ptr<engine::Sprite> SpritePackerLoader::Load(const std::string& path) {
  EnsureInit();
  auto it = sDictionary.find(path);
  return it == sDictionary.end() ? nullptr : it->second;
}

void SpritePackerLoader::OnDestroy() {
  // A loader that is not the current one must not wipe the map in use.
  if (sInstance.get() != this) return;
  sInstance.reset();
  sDictionary.clear();
}

}  // namespace bubble
