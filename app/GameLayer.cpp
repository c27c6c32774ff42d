#include "app/GameLayer.h"

#include <optional>

#include "board/GameView.h"
#include "board/LevelFlowHooks.h"
#include "core/common/GameConfig.h"
#include "core/common/GameData.h"
#include "core/prefs/PrefsHelper.h"
#include "core/resources/AudioManager.h"
#include "economy/CoinsController.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/TemplateLoader.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "launcher/BuyNormalBubbleTip.h"
#include "launcher/Emitter.h"
#include "services/analytics/GameSensorsModel.h"
#include "ui/layers/LayerDef.h"
#include "ui/layers/LayerManager.h"

namespace bubble {
namespace {

// The level id of a test start. Stored as an integer normally; a decimal text is taken too, and
// anything else is no level id.
std::optional<int> ReadTestLevel(const engine::SettingsStore& store) {
  constexpr int kAbsent = -1;
  constexpr int kOther = -2;
  int value = store.GetInt(GameLayer::kTestLevelKey, kAbsent);
  if (value != kAbsent || store.GetInt(GameLayer::kTestLevelKey, kOther) != kOther) return value;
  const std::string text = store.GetString(GameLayer::kTestLevelKey);
  try {
    std::size_t used = 0;
    const int parsed = std::stoi(text, &used);
    if (used == text.size()) return parsed;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

GameView* GameLayer::gameView() const { return mGameView.get(); }

bool GameLayer::EnsureGameView() {
  if (mGameView) return true;
  engine::GameObject* root = nullptr;
  try {
    root = engine::TemplateLoader::Instantiate(world(), m_GameViewTemplate);
  } catch (const std::exception& e) {
    engine::Log::Error("Game layer: the board template ", m_GameViewTemplate, " could not be made: ", e.what());
    return false;
  }
  GameView* view = root ? root->GetComponent<GameView>() : nullptr;
  if (!view) {
    engine::Log::Error("Game layer: the board template ", m_GameViewTemplate, " carries no GameView");
    if (root) world().Destroy(root);
    return false;
  }
  mGameView = view;
  // The top bar's moves label follows the launcher's moves.
  if (Emitter* launcher = view->emitter()) launcher->SetBubbleCountText(movesText.get());
  return true;
}

void GameLayer::DestroyGameView() {
  GameView* view = mGameView.get();
  mGameView.reset();
  if (!view) return;
  // Deleted at the end of the frame; hidden now so that nothing of it draws or plays meanwhile.
  view->gameObject()->SetActive(false);
  world().Destroy(view->gameObject());
}

void GameLayer::OnShow() {
  engine::Canvas* root = nullptr;
  if (engine::GameObject* parent = gameObject()->parent())
    if (auto* canvas = parent->GetComponentInParent<engine::Canvas>()) root = canvas;
  mCanvasScaler = root;
  engine::Log::Info("scaleFactor = ", root ? root->scaleFactor() : 1.f);

  LayerMain::OnShow();
  GameSensorsModel::Instance().ClearResultData();

  // A board left over from a show without its hide would start the level on a played grid.
  if (mGameView) {
    engine::Log::Warning("Game layer: shown again with its board view still alive; starting on a fresh one");
    DestroyGameView();
  }
  if (!EnsureGameView()) return;
  engine::Handle<GameLayer> self(this);
  mGameView->onWin.push_back([self](bool state) {
    if (GameLayer* layer = self.get()) layer->ShowMask(state);
  });
  AudioManager::PlayBgm(std::string(AudioManager::kBgmPlay));

  // A boss run started from the boss event's dialog plays its first stage instead of the map's
  // level, without the level's banner.
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  const bool bossLevel = hooks.isBossLevel();
  if (!engine::SettingsStore::Shared().HasKey(kTestLevelKey)) {
    if (bossLevel) {
      hooks.setBossLevelIndex(1);
      mGameView->PlayBossLevel(true);
    } else {
      mGameView->PlayLevel(PrefsHelper::Instance().GetCurrentLevelId(), false);
    }
  }
  TakeCoinsCounter();
  if (!bossLevel) PushLayer(LayerDef::LAYER_GAMEINFODIALOG);
}

void GameLayer::OnTranslucentShow() { TakeCoinsCounter(); }
void GameLayer::OnEnterAnimationEnd() { TakeCoinsCounter(); }

void GameLayer::TakeCoinsCounter() {
  // A store visit from a level reports the level id + 1 with no entry type of its own.
  const int order = PrefsHelper::Instance().GetCurrentLevelId();
  const int levelId = GameData::Instance().OrderToLevel(order + 1);
  CoinsController::ShowOn(coinsSlot ? coinsSlot.get() : gameObject(), CoinsController::EnterType::None,
                          levelId >= 0 ? levelId + 1 : CoinsController::kNoLevel);
}

void GameLayer::Start() {
  if (engine::SettingsStore::Shared().HasKey(kTestLevelKey)) StartTestLevel();
  ShowMask(false);
}

void GameLayer::StartTestLevel() {
  engine::SettingsStore& store = engine::SettingsStore::Shared();
  const std::optional<int> levelId = ReadTestLevel(store);
  // One-shot whatever it holds, so a broken value cannot trap every later start in "Game".
  store.DeleteKey(kTestLevelKey);
  if (!EnsureGameView()) return;
  if (!levelId) {
    engine::Log::Error("Game layer: the stored \"", kTestLevelKey, "\" is no level id; playing the current level");
    mGameView->PlayLevel(PrefsHelper::Instance().GetCurrentLevelId(), false);
    return;
  }
  engine::Log::Info("Game layer: test start of level id ", *levelId);
  mGameView->PlayLevel(*levelId, true);
}

void GameLayer::OnHide() {
  LayerMain::OnHide();
  if (BuyNormalBubbleTip* tip = BuyNormalBubbleTip::Instance()) tip->HideBuyButton(true);
  DestroyGameView();
  AudioManager::PlayBgm(AudioManager::MapBgm());
  GameSensorsModel::Instance().ClearLevelData();
}

void GameLayer::OnClick(engine::GameObject* go) {
  LayerMain::OnClick(go);
  if (!go || !CanClick()) return;
  const std::string& name = go->name();
  if (name == "PauseButton") {
    PushLayer(LayerDef::LAYER_GAMESETTINGDIALOG);
  } else if (name == "pass") {
    // A shortcut through the campaign for testers: never in a release build.
    if (!GameConfig::debug_version) return;
    PrefsHelper& progress = PrefsHelper::Instance();
    const int order = progress.GetCurrentLevelId();
    progress.SetLevelScore(order, 1);
    progress.SetCurrentLevelId(order + 1);
    PushLayer(LayerDef::LAYER_MAP);
  }
}

void GameLayer::ShowMask(bool state) {
  if (mask) mask->SetActive(state);
  // The counter draws above the layer's mask, so it hides with it rather than take taps.
  if (coinsSlot) coinsSlot->SetActive(!state);
}

}  // namespace bubble
