#include "app/BossRunStart.h"

#include "app/GameDataManager.h"
#include "app/LoginPanel.h"
#include "events/boss/BossChallengeActivity.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "ui/layers/LayerDef.h"
#include "ui/layers/LayerMain.h"
#include "ui/layers/LayerManager.h"

namespace bubble {
namespace {
constexpr const char* kPlayButton = "Button1";  // the start panel's Play
}  // namespace

void BossRunStart::Install(engine::World& world) {
  BossChallengeActivity::Instance().SetIsBossLevel(true);
  engine::GameObject* root = world.CreateObject("BossRunStart");
  world.DontDestroyOnLoad(root);
  root->AddComponent<BossRunStart>();
  engine::Log::Info("Boss run: the first level of this session is a boss run");
}

void BossRunStart::Update() {
  if (LayerManager* stack = LayerManager::Instance()) {
    // The map's own pop-ups (the daily reward, announcements) may stand above it: the run starts
    // over them once the map is up and the stack at rest.
    LayerMain* map = stack->GetLayer(LayerDef::LAYER_MAP);
    if (!map || !map->gameObject()->activeInHierarchy() || stack->IsBusy()) return;
    stack->PushLayer(LayerDef::LAYER_GAME);
    world().Destroy(gameObject());
    return;
  }
  if (pressedPlay_ || !GameDataManager::instance || !GameDataManager::instance->isLoaded) return;
  LoginPanel* panel = world().FindObjectOfType<LoginPanel>();
  engine::GameObject* play = panel ? world().Find(kPlayButton) : nullptr;
  if (!play) return;
  pressedPlay_ = true;
  panel->OnButtonClick(play);
}

}  // namespace bubble
