#pragma once
// Makes the one component of a native-SDK service: on its own object of the running world, kept
// across scene loads; without a running world (tools, plain tests), one on no object that lives
// until the next is made. The caller keeps the returned pointer as its instance and clears it in
// its destructor.

#include <memory>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace bubble {

template <class T>
T* MakePersistentService(const char* objectName) {
  if (engine::World* world = engine::World::Current()) {
    engine::GameObject* object = world->CreateObject(objectName);
    world->DontDestroyOnLoad(object);
    return object->AddComponent<T>();
  }
  static std::unique_ptr<T> detached;
  detached = std::make_unique<T>();
  return detached.get();
}

}  // namespace bubble
