/*
 * Drives a test start from Update, one stage at a time. While no layer stack exists it tries to
 * press Play; once there is one it waits for the map to be the current layer, then sets the level,
 * pushes the game layer and destroys its own object.
 */
#include "app/LevelStart.h"

#include "app/GameDataManager.h"
#include "app/LoginPanel.h"
#include "core/common/GameData.h"
#include "core/levels/LevelOrders.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "ui/layers/LayerDef.h"
#include "ui/layers/LayerManager.h"

namespace bubble {
namespace {
constexpr const char* kPlayButton = "Button1";  // the start panel's Play
}  // namespace

void LevelStart::Install(engine::World& world, int order) {
  engine::GameObject* root = world.CreateObject("LevelStart");
  world.DontDestroyOnLoad(root);
  root->AddComponent<LevelStart>()->order = order;
  engine::Log::Info("Test start: level order ", order, " opens once the map shows");
}

void LevelStart::Update() {
  if (LayerManager* stack = LayerManager::Instance()) {
    if (!stack->IsCurrentLayer(LayerDef::LAYER_MAP)) {
      // A pop-up the map opened by itself (the day's reward on a first launch) would keep the
      // test start waiting for ever: it is closed, unanswered.
      if (stack->IsLayerAttached(LayerDef::LAYER_MAP) && !stack->IsBusy() && !stack->HasPendingPushes())
        stack->PopToLayer(LayerDef::LAYER_MAP);
      return;
    }
    // Mode and level are set before the push, so the game layer finds both when it opens. Order
    // 20005, for example, turns Christmas mode on, while order 5 turns it off.
    GameData::Instance().christmasLevel = LevelOrders::IsChristmasOrder(order);
    PrefsHelper::Instance().SetCurrentLevelId(order);
    stack->PushLayer(LayerDef::LAYER_GAME);
    world().Destroy(gameObject());
    return;
  }
  PressPlayWhenLoaded(world(), pressedPlay_);
}

bool LevelStart::PressPlayWhenLoaded(engine::World& world, bool& pressed) {
  if (pressed) return true;
  if (!GameDataManager::instance || !GameDataManager::instance->isLoaded) return false;
  LoginPanel* panel = world.FindObjectOfType<LoginPanel>();
  engine::GameObject* play = panel ? world.Find(kPlayButton) : nullptr;
  if (!play) return false;
  // Set before the click, so later calls return early and Play is pressed once.
  pressed = true;
  panel->OnButtonClick(play);
  return true;
}

}  // namespace bubble
