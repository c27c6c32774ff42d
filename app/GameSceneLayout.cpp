#include "app/GameSceneLayout.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameLayer.h"
#include "app/GameMain.h"
#include "app/LoadWindow.h"
#include "board/BoardComponents.h"
#include "board/CameraAdjust.h"
#include "board/GameScoreManager.h"
#include "core/common/GameConfig.h"
#include "economy/EconomyComponents.h"
#include "economy/PiggyBankMapEntry.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/TemplateLoader.h"
#include "engine/Text.h"
#include "engine/UiFactory.h"
#include "engine/World.h"
#include "events/EventComponents.h"
#include "events/boss/BossComponents.h"
#include "events/timed_offers/TimedOfferMapEntry.h"
#include "launcher/SkillComponents.h"
#include "level_flow/LevelFlowComponents.h"
#include "map/MapComponents.h"
#include "map/MapLayout.h"
#include "map/SkillShopEntry.h"
#include "map/homeland/HomelandLayout.h"
#include "services/sdk/SdkComponents.h"
#include "ui/UiComponents.h"
#include "ui/animation/TextResource.h"
#include "ui/dialogs/ExitGameDialog.h"
#include "ui/dialogs/ShellDialogs.h"
#include "ui/widgets/LanguageLabel.h"
#include "ui/widgets/UiLayout.h"

namespace bubble {
namespace {

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vec2;

constexpr const char* kServicesTemplate = "Prefabs/Game/BubbleServices";

constexpr Color kClearColor{0.05f, 0.08f, 0.10f, 1.f};
constexpr Color kMinorColor{0.25f, 0.35f, 0.60f, 1.f};
constexpr Color kTopBarColor{0.10f, 0.14f, 0.30f, 0.92f};
constexpr Color kBarBackColor{0.05f, 0.07f, 0.15f, 1.f};
constexpr Color kBarFillColor{1.f, 0.75f, 0.20f, 1.f};
constexpr Color kClear{0.f, 0.f, 0.f, 0.f};

// Canvas units of the 1080 x 1920 reference screen.
constexpr Vec2 kStarSize{52.f, 52.f};
constexpr Vec2 kTextSize{760.f, 200.f};
constexpr int kBodyFontSize = 56;
// The top bar is taller than what shows of it: its middle sits above the screen's top edge
// (GameScoreManager::topBarMiddleCenterY), and its contents sit in the visible lower band.
constexpr Vec2 kTopBarSize{1080.f, GameScoreManager::topBarHeight};
constexpr float kTopBarContentY = -183.f;
constexpr Vec2 kLadybugPanelSize{220.f, 76.f};
constexpr Vec2 kHammerSlotSize{80.f, 80.f};
constexpr Vec2 kHammerSlotAt{-280.f, kTopBarContentY - 100.f};  // under the score
constexpr Vec2 kScoreBarSize{GameScoreManager::Total_Bar_Length, 36.f};
constexpr Color kBossHealthColor{0.85f, 0.15f, 0.25f, 1.f};
constexpr Vec2 kBossMarkerSize{6.f, 36.f};
constexpr int kBossBarMarkers = 9;  // boundaries between up to ten stages; unused ones hide
// The coin counter's place in a level.
constexpr Vec2 kCoinsSlotSize{350.f, 130.f};
constexpr Vec2 kCoinsSlotAt{0.f, 170.f};  // above the advert banner (156 units) when it shows

using layout::AddButton;
using layout::AddText;
using layout::Place;
using layout::Rect;
using layout::Stretch;

// An inactive full-screen layer object: the component goes on last, after its children, so its
// creation hook finds every tagged button.
GameObject* LayerRoot(GameObject* container, std::string name) {
  GameObject* o = UiFactory::CreateRect(container, std::move(name), {})->gameObject();
  Stretch(o);
  return o;
}

// A fixed text that shows the text of `key` in the current language.
engine::Text* Localized(engine::Text* text, std::string key) {
  LanguageLabel::Attach(text->gameObject(), std::move(key));
  return text;
}

template <class T>
T* FinishLayer(GameObject* root, GameMain* root_manager) {
  T* layer = root->AddComponent<T>();
  layer->m_GameMain = root_manager;
  root_manager->m_Layers.emplace_back(layer);
  root->SetActive(false);
  return layer;
}

// What the features show on the map.
std::vector<std::shared_ptr<MapEntry>> MapEntries() {
  return {std::make_shared<TimedOfferMapEntry>(), std::make_shared<SkillShopEntry>(), std::make_shared<PiggyBankMapEntry>()};
}

void BuildGame(GameObject* container, GameMain* gameMain) {
  GameObject* root = LayerRoot(container, "Game");

  // Inactive while it is put together, so the score bar wakes with its parts set.
  GameObject* topBar = UiFactory::CreateImage(root, "TopBar", kTopBarSize, kTopBarColor)->gameObject();
  topBar->SetActive(false);
  Rect(topBar)->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  Place(topBar, {0.f, GameScoreManager::topBarMiddleCenterY});
  engine::Text* score = AddText(topBar, "ScoreText", "0", kBodyFontSize, {260.f, 90.f}, {-280.f, kTopBarContentY});
  GameObject* group = UiFactory::CreateImage(topBar, "ScoreBarGroup", kScoreBarSize, kBarBackColor)->gameObject();
  Place(group, {100.f, kTopBarContentY});
  engine::Image* fill = UiFactory::CreateImage(group, "ScoreBar", {}, kBarFillColor);
  Stretch(fill->gameObject());
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillAmount(0.f);
  auto* manager = topBar->AddComponent<GameScoreManager>();
  for (int k = 0; k < GameScoreManager::kStars; ++k) {
    engine::Image* marker = UiFactory::CreateImage(group, "StarMarker" + std::to_string(k), kStarSize, Color::White(),
                                                   "UIRes/Common/StarEmpty");
    Rect(marker->gameObject())->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    UiFactory::CreateImage(marker->gameObject(), "Lit", kStarSize, Color::White(), "UIRes/Common/Star");
    manager->stars[static_cast<std::size_t>(k)] = marker->rectTransform();
  }
  manager->scoreBar = fill;
  manager->scoreText = score;
  // The boss's health bar of a boss run, in the score bar's place; its first child holds the
  // markers between the run's stages.
  GameObject* bossGroup = UiFactory::CreateImage(topBar, "BossBarGroup", kScoreBarSize, kBarBackColor)->gameObject();
  Place(bossGroup, {100.f, kTopBarContentY});
  engine::Image* health = UiFactory::CreateImage(bossGroup, "BossHPBar", {}, kBossHealthColor);
  Stretch(health->gameObject());
  health->SetType(engine::Image::Type::Filled);
  health->SetFillMethod(engine::Image::FillMethod::Horizontal);
  health->SetFillAmount(1.f);
  GameObject* markers = UiFactory::CreateRect(health->gameObject(), "Markers", {})->gameObject();
  Stretch(markers);
  for (int k = 0; k < kBossBarMarkers; ++k) {
    engine::Image* marker = UiFactory::CreateImage(markers, "Marker" + std::to_string(k), kBossMarkerSize, kBarBackColor);
    Rect(marker->gameObject())->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
  }
  Localized(AddText(bossGroup, "BossLabel", "Boss", 32, {260.f, 44.f}, {0.f, 44.f}), "Boss_HealthBar");
  bossGroup->SetActive(false);
  manager->bossHPBar = health;
  // The item-collect event's ladybugs caught in the level, below the bar on collecting levels.
  GameObject* ladybugs = UiFactory::CreateImage(topBar, "ScorpionPanel", kLadybugPanelSize, kTopBarColor)->gameObject();
  Place(ladybugs, {0.f, kTopBarContentY - 110.f});
  UiFactory::CreateImage(ladybugs, "Icon", {60.f, 60.f}, Color::White(), "UIRes/LevelEnd/Ladybug");
  Place(ladybugs->GetChild(0), {-55.f, 0.f});
  manager->scorpionCountText = AddText(ladybugs, "Count", "0", 44, {120.f, 64.f}, {40.f, 0.f});
  manager->scorpion = ladybugs->GetChild(0);  // caught ladybugs fly to the icon
  ladybugs->SetActive(false);
  // The golden egg's hammer of the level: a freed hammer flies here and lights its picture.
  GameObject* hammer = UiFactory::CreateRect(topBar, "HammerSlot", kHammerSlotSize)->gameObject();
  Place(hammer, kHammerSlotAt);
  engine::Image* hammerPicture = UiFactory::CreateImage(hammer, "Hammer", kHammerSlotSize, Color::White(), "UIRes/GoldenEgg/Hammer");
  hammerPicture->gameObject()->SetActive(false);
  manager->hammer = hammer;
  manager->hammerImg = hammerPicture;
  AddButton(topBar, "PauseButton", "II", {110.f, 110.f}, kMinorColor, {-470.f, kTopBarContentY});
  Localized(AddText(topBar, "MovesLabel", "Moves", 36, {200.f, 50.f}, {430.f, kTopBarContentY + 40.f}), "Game_Moves");
  engine::Text* moves = AddText(topBar, "MovesText", "", kBodyFontSize, {200.f, 80.f}, {430.f, kTopBarContentY - 20.f});
  topBar->SetActive(true);

  // Above the advert banner strip at the foot of the screen.
  if (GameConfig::debug_version) AddButton(root, "pass", "Pass", {200.f, 100.f}, kMinorColor, {420.f, -730.f});

  // Covers the layer until its first frame and during the win tally.
  engine::Image* mask = UiFactory::CreateImage(root, "Mask", {}, kClear);
  Stretch(mask->gameObject());

  // The coin counter's place during a level: lower left, beside the launcher and clear of the
  // advert banner along the bottom edge.
  GameObject* coins = UiFactory::CreateRect(root, "CoinsSlot", kCoinsSlotSize)->gameObject();
  Rect(coins)->SetAnchors({0.f, 0.f}, {0.f, 0.f});
  Rect(coins)->SetPivot({0.f, 0.f});
  Place(coins, kCoinsSlotAt);
  // The mask stays above the slot in tree order.
  mask->gameObject()->SetAsLastSibling();

  auto* game = FinishLayer<GameLayer>(root, gameMain);
  game->mask = mask->gameObject();
  game->movesText = moves;
  game->coinsSlot = coins;
}

void BuildLoadGame(GameObject* container, GameMain* gameMain) {
  GameObject* root = LayerRoot(container, "LoadGame");
  Stretch(UiFactory::CreateImage(root, "Background", {}, kClearColor)->gameObject());
  Localized(AddText(root, "LoadingText", "Loading...", kBodyFontSize, kTextSize, {}), "Loading_Text");
  FinishLayer<LoadWindow>(root, gameMain);
}

}  // namespace

GameMain* GameSceneLayout::Build(engine::World& world) {
  UiComponents::RegisterUiComponents();
  SdkComponents::Register();
  LevelFlowComponents::Register();
  BoardComponents::Register();
  MapComponents::Register();
  EconomyComponents::Register();
  EventComponents::Register();
  BossComponents::Register();
  SkillComponents::Register();

  GameObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>()->SetBackgroundColor(kClearColor);
  cam->AddComponent<CameraAdjust>();
  try {
    engine::TemplateLoader::Instantiate(world, kServicesTemplate);
  } catch (const std::exception& e) {
    engine::Log::Error("Game scene: the bubble services template ", kServicesTemplate, " could not be made: ", e.what());
  }

  engine::Canvas* canvas = UiFactory::CreateCanvas(world, "Canvas");
  GameObject* container = canvas->gameObject();

  // Inactive until its layers are known: waking pushes the first layer.
  GameObject* rootObject = world.CreateObject("GameMain");
  rootObject->SetActive(false);
  auto* gameMain = rootObject->AddComponent<GameMain>();
  gameMain->m_Container = container;
  gameMain->m_LayerDefaultEnterAnimation = TextResource::Load("Layers/Animation/layer_enter");
  gameMain->m_LayerDefaultExitAnimation = TextResource::Load("Layers/Animation/layer_exit");
  gameMain->m_DialogDefaultEnterAnimation = TextResource::Load("Layers/Animation/dialog_enter");
  gameMain->m_DialogDefaultExitAnimation = TextResource::Load("Layers/Animation/dialog_exit");

  MapLayout::Build(container, *gameMain, MapEntries());
  HomelandLayout::Build(container, *gameMain);
  BuildGame(container, gameMain);
  BuildLoadGame(container, gameMain);
  try {
    ShellDialogs::AddSceneDialogs(*gameMain);
    LevelFlowComponents::AddSceneDialogs(*gameMain);
    EconomyComponents::AddSceneDialogs(*gameMain);
    EventComponents::AddSceneDialogs(*gameMain);
    BossComponents::AddSceneDialogs(*gameMain);
    SkillComponents::AddSceneDialogs(*gameMain);
    ExitGameDialog::Create(world, container);
  } catch (const std::exception& e) {
    engine::Log::Error("Game scene: a shell dialog could not be made: ", e.what());
  }

  rootObject->SetActive(true);
  return gameMain;
}

}  // namespace bubble
