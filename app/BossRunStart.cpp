#include "app/BossRunStart.h"

#include "app/LevelStart.h"
#include "board/LevelFlowHooks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "ui/layers/LayerDef.h"
#include "ui/layers/LayerManager.h"

namespace bubble {
void BossRunStart::Install(engine::World& world) {
  LevelFlowHooks::Shared().isBossLevel = [] { return true; };
  engine::GameObject* root = world.CreateObject("BossRunStart");
  world.DontDestroyOnLoad(root);
  root->AddComponent<BossRunStart>();
  engine::Log::Info("Boss run: every level of this session is a boss run");
}

void BossRunStart::Update() {
  if (LayerManager* stack = LayerManager::Instance()) {
    if (!stack->IsCurrentLayer(LayerDef::LAYER_MAP)) return;
    stack->PushLayer(LayerDef::LAYER_GAME);
    world().Destroy(gameObject());
    return;
  }
  LevelStart::PressPlayWhenLoaded(world(), pressedPlay_);
}

}  // namespace bubble
