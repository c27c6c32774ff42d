/*
 * Instantiates bubbles and reindeer from template paths and names them. Awake publishes the
 * factory through a shared handle, which Instance reads.
 */
#include "board/Factory.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"

namespace bubble {
namespace {
engine::Handle<Factory>& Slot() {
  static engine::Handle<Factory> instance;
  return instance;
}
}  // namespace

Factory* Factory::Instance() { return Slot().get(); }

void Factory::Awake() {
  Slot() = this;
  // Only a root object is marked to outlive the scene; a factory under a parent is not marked
  // itself.
  if (gameObject()->parent() == nullptr) world().DontDestroyOnLoad(gameObject());
}

engine::GameObject* Factory::CreateBubble() {
  engine::GameObject* bubble = engine::TemplateLoader::Instantiate(world(), _bubblePrefab);
  // Raised before the name is built, so the first bubble is "bubble1".
  ++count;
  bubble->SetName("bubble" + std::to_string(count));
  return bubble;
}

engine::GameObject* Factory::CreateReindeer() {
  // Tested before instantiating, so a missing template ends in a logged null that callers must
  // expect.
  if (_reindeerPrefab.empty() || !engine::TemplateLoader::Exists(_reindeerPrefab)) {
    engine::Log::Error("Factory: no reindeer template \"", _reindeerPrefab, "\"");
    return nullptr;
  }
  engine::GameObject* reindeer = engine::TemplateLoader::Instantiate(world(), _reindeerPrefab);
  reindeer->SetName("reindeer");
  return reindeer;
}

}  // namespace bubble
