#include "app/GameSceneLayout.h"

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
#include "events/LiveEventMapEntry.h"
#include "launcher/SkillComponents.h"
#include "level_flow/LevelFlowComponents.h"
#include "map/MapComponents.h"
#include "map/MapLayer.h"
#include "map/SkillShopEntry.h"
#include "map/homeland/HomelandLayout.h"
#include "services/sdk/SdkComponents.h"
#include "services/sdk/WagmoorMapEntry.h"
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
constexpr Color kMapColor{0.16f, 0.42f, 0.30f, 1.f};
constexpr Color kTitleColor{1.f, 0.82f, 0.25f, 1.f};
constexpr Color kPanelColor{0.98f, 0.93f, 0.80f, 1.f};
constexpr Color kPanelTextColor{0.30f, 0.20f, 0.10f, 1.f};
constexpr Color kGoColor{0.20f, 0.75f, 0.30f, 1.f};
constexpr Color kMinorColor{0.25f, 0.35f, 0.60f, 1.f};
constexpr Color kHomelandColor{0.85f, 0.55f, 0.25f, 1.f};
constexpr Color kTopBarColor{0.10f, 0.14f, 0.30f, 0.92f};
constexpr Color kBarBackColor{0.05f, 0.07f, 0.15f, 1.f};
constexpr Color kBarFillColor{1.f, 0.75f, 0.20f, 1.f};
constexpr Color kClear{0.f, 0.f, 0.f, 0.f};

// Canvas units of the 1080 x 1920 reference screen.
constexpr Vec2 kNodeSize{200.f, 200.f};
constexpr float kNodeStep = 240.f;
constexpr int kNodeColumns = 4;
constexpr float kNodesTopY = 500.f;
constexpr Vec2 kStarSize{52.f, 52.f};
constexpr Vec2 kPageButtonSize{300.f, 120.f};
constexpr float kPageButtonsY = -760.f;
// Three entries side by side fit the screen's width.
constexpr Vec2 kEntrySize{330.f, 90.f};
constexpr float kEntriesY = -650.f;
constexpr float kEntryStep = 350.f;
constexpr int kEntryFontSize = 44;
constexpr Vec2 kMarkSize{90.f, 60.f};
constexpr Vec2 kMarkAt{70.f, 70.f};
constexpr int kMarkFontSize = 44;
constexpr Vec2 kNoticeSize{900.f, 200.f};
constexpr Color kEntryColor{0.15f, 0.55f, 0.35f, 1.f};
constexpr Color kMarkColor{1.f, 0.82f, 0.25f, 1.f};
constexpr Color kNoticeColor{0.f, 0.f, 0.f, 0.75f};
constexpr Vec2 kSettingsButtonSize{420.f, 100.f};
constexpr Vec2 kSettingsButtonAt{0.f, -890.f};
constexpr Vec2 kTipButtonSize{250.f, 100.f};
constexpr Vec2 kTipButtonAt{-375.f, -890.f};
constexpr int kTipFontSize = 42;
constexpr Vec2 kPanelSize{820.f, 640.f};
constexpr Vec2 kDialogButtonSize{420.f, 130.f};
constexpr Vec2 kTextSize{760.f, 200.f};
constexpr int kTitleFontSize = 88;
constexpr int kBodyFontSize = 56;
constexpr int kNodeFontSize = 72;
// The top bar is taller than what shows of it: its middle sits above the screen's top edge
// (GameScoreManager::topBarMiddleCenterY), and its contents sit in the visible lower band.
constexpr Vec2 kTopBarSize{1080.f, GameScoreManager::topBarHeight};
constexpr float kTopBarContentY = -183.f;
constexpr Vec2 kScoreBarSize{GameScoreManager::Total_Bar_Length, 36.f};
// The coin counter's place in a level and the win screen's offer.
constexpr Vec2 kCoinsSlotSize{350.f, 130.f};
constexpr Vec2 kCoinsSlotAt{0.f, 170.f};  // above the advert banner (156 units) when it shows
constexpr Vec2 kOfferSize{820.f, 260.f};
constexpr float kOfferY = -500.f;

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

// A button whose caption shows the text of `key` in the current language.
GameObject* Localized(GameObject* button, std::string key) {
  LanguageLabel::Attach(button->Find("Label"), std::move(key));
  return button;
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
  return {std::make_shared<WagmoorMapEntry>(), std::make_shared<LiveEventMapEntry>(),
          std::make_shared<SkillShopEntry>()};
}

void BuildMap(GameObject* container, GameMain* gameMain) {
  GameObject* root = LayerRoot(container, "Map");
  Stretch(UiFactory::CreateImage(root, "Background", {}, kMapColor)->gameObject());
  Localized(AddText(root, "Title", "Level map", kTitleFontSize, {1000.f, 140.f}, {0.f, 800.f}, kTitleColor), "Map_Title");
  Localized(AddButton(root, "Settings", "Settings", kSettingsButtonSize, kMinorColor, kSettingsButtonAt), "Setting_Title");
  // interim: the obstacle catalogue's entry of the map's hub.
  Localized(AddButton(root, "Tip", "Obstacles", kTipButtonSize, kMinorColor, kTipButtonAt, kTipFontSize), "Teach_Catalog");
  engine::Text* pageText = AddText(root, "PageText", "", kBodyFontSize, {1000.f, 90.f}, {0.f, 680.f});

  std::vector<engine::Handle<GameObject>> nodes;
  for (int slot = 0; slot < MapLayer::kLevelsPerPage; ++slot) {
    const int column = slot % kNodeColumns;
    const int row = slot / kNodeColumns;
    const Vec2 at{(static_cast<float>(column) - (kNodeColumns - 1) * 0.5f) * kNodeStep,
                  kNodesTopY - static_cast<float>(row) * kNodeStep};
    GameObject* node = AddButton(root, MapLayer::kLevelNodePrefix + std::to_string(slot), std::to_string(slot + 1),
                                 kNodeSize, Color::White(), at, kNodeFontSize);
    Place(node->Find("Label"), {0.f, 20.f});
    engine::Text* mark = AddText(node, "Mark", "", kMarkFontSize, kMarkSize, kMarkAt, kMarkColor);
    mark->gameObject()->SetActive(false);
    GameObject* stars = UiFactory::CreateRect(node, "Stars", {kStarSize.x * 3.f, kStarSize.y})->gameObject();
    Place(stars, {0.f, -62.f});
    for (int k = 0; k < MapLayer::kStarsPerLevel; ++k) {
      engine::Image* empty = UiFactory::CreateImage(stars, "Star" + std::to_string(k), kStarSize, Color::White(),
                                                    "UIRes/Common/StarEmpty");
      empty->SetRaycastTarget(false);
      Place(empty->gameObject(), {(static_cast<float>(k) - 1.f) * kStarSize.x, 0.f});
      engine::Image* on = UiFactory::CreateImage(empty->gameObject(), "On", kStarSize, Color::White(), "UIRes/Common/Star");
      on->SetRaycastTarget(false);
    }
    nodes.emplace_back(node);
  }
  // interim: the homeland entry of the map's hub.
  GameObject* homeland = AddButton(root, "HomelandButton", "", {260.f, 120.f}, kHomelandColor, {0.f, kPageButtonsY});
  GameObject* prev = Localized(AddButton(root, "PrevPage", "< Prev", kPageButtonSize, kMinorColor, {-300.f, kPageButtonsY}), "Map_btn_Prev");
  GameObject* next = Localized(AddButton(root, "NextPage", "Next >", kPageButtonSize, kMinorColor, {300.f, kPageButtonsY}), "Map_btn_Next");

  // The features' entries (interim: a row of buttons until the map's hub is built).
  std::vector<MapLayer::EntrySlot> entries;
  const std::vector<std::shared_ptr<MapEntry>> features = MapEntries();
  for (std::shared_ptr<MapEntry> entry : features) {
    const float x = (static_cast<float>(entries.size()) - static_cast<float>(features.size() - 1) * 0.5f) * kEntryStep;
    GameObject* button = AddButton(root, entry->Name(), "", kEntrySize, kEntryColor, {x, kEntriesY}, kEntryFontSize);
    entry->OnButtonMade(*button);
    button->SetActive(false);
    entries.push_back({std::move(entry), button});
  }
  GameObject* noticePanel = UiFactory::CreateImage(root, "Notice", kNoticeSize, kNoticeColor)->gameObject();
  engine::Text* notice = AddText(noticePanel, "Text", "", kBodyFontSize, kNoticeSize, {});
  noticePanel->SetActive(false);

  auto* map = FinishLayer<MapLayer>(root, gameMain);
  map->entries = std::move(entries);
  map->noticePanel = noticePanel;
  map->notice = notice;
  map->levelNodes = std::move(nodes);
  map->pageText = pageText;
  map->prevPage = prev;
  map->nextPage = next;
  map->homelandButton = homeland;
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

  BuildMap(container, gameMain);
  HomelandLayout::Build(container, *gameMain);
  BuildGame(container, gameMain);
  BuildLoadGame(container, gameMain);
  try {
    ShellDialogs::AddSceneDialogs(*gameMain);
    LevelFlowComponents::AddSceneDialogs(*gameMain);
    EconomyComponents::AddSceneDialogs(*gameMain);
    EventComponents::AddSceneDialogs(*gameMain);
    SkillComponents::AddSceneDialogs(*gameMain);
    ExitGameDialog::Create(world, container);
  } catch (const std::exception& e) {
    engine::Log::Error("Game scene: a shell dialog could not be made: ", e.what());
  }

  rootObject->SetActive(true);
  return gameMain;
}

}  // namespace bubble
