#include "map/MapLayout.h"

#include <string>
#include <utility>

#include "core/common/GameConfig.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/UiFactory.h"
#include "map/MapButton.h"
#include "map/MapEntry.h"
#include "map/MapLayer.h"
#include "map/MapPart.h"
#include "map/MapPartLevelHelper.h"
#include "map/MapScrollRectController.h"
#include "map/MaxLevelEffect.h"
#include "ui/layers/LayerManager.h"
#include "ui/widgets/LanguageLabel.h"
#include "ui/widgets/UiLayout.h"

namespace bubble {
namespace {

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vec2;

constexpr Color kGrassColor{0.47f, 0.77f, 0.36f, 1.f};
constexpr Color kCaptionColor{1.f, 1.f, 1.f, 1.f};
constexpr Color kBarColor{0.10f, 0.22f, 0.14f, 0.55f};
constexpr Color kClear{0.f, 0.f, 0.f, 0.f};

// Canvas units of the 1080 x 1920 reference screen.
constexpr Vec2 kHubButtonSize{140.f, 140.f};
constexpr Vec2 kCaptionSize{260.f, 56.f};
constexpr int kCaptionFontSize = 38;
constexpr float kBottomBarHeight = 230.f;
constexpr float kSideButtonsY = -380.f;  // from the screen's middle
constexpr float kSideButtonsX = 455.f;
constexpr Vec2 kEndImageSize{320.f, 260.f};
constexpr Vec2 kPinSize{112.f, 142.f};
constexpr Vec2 kPortraitSize{92.f, 92.f};
constexpr float kPortraitY = 15.f;  // of the pin's head above its centre
constexpr float kInitialContentHeight = 3894.f;
constexpr float kWheelUnitsPerNotch = 160.f;

constexpr Vec2 kEntrySize{330.f, 90.f};
constexpr float kEntriesY = 760.f;  // below the coin counter
constexpr int kEntryFontSize = 44;
constexpr Color kEntryColor{0.15f, 0.55f, 0.35f, 1.f};
constexpr Vec2 kNoticeSize{900.f, 200.f};
constexpr int kNoticeFontSize = 48;
constexpr Color kNoticeColor{0.f, 0.f, 0.f, 0.75f};

constexpr const char* kAvatarController = "Layers/Animation/Map/Avatar";

// A hub button: its picture, tagged for the layer's click wiring, with a caption below.
GameObject* AddHubButton(GameObject* parent, std::string name, const char* sprite, const char* captionKey,
                         std::string caption, Vec2 at) {
  engine::Image* icon = UiFactory::CreateImage(parent, name, kHubButtonSize, Color::White(), sprite);
  GameObject* button = icon->gameObject();
  button->SetTag("Button");
  button->AddComponent<engine::Button>();
  layout::Place(button, at);
  engine::Text* label = layout::AddText(button, "Label", std::move(caption), kCaptionFontSize, kCaptionSize,
                                        {0.f, -kHubButtonSize.y * 0.5f - 22.f}, kCaptionColor);
  if (captionKey) LanguageLabel::Attach(label->gameObject(), captionKey);
  return button;
}

MapPartLevelSprite Pair(const std::string& kind) {
  return {engine::Sprite::Load("UIRes/Map/Node_" + kind), engine::Sprite::Load("UIRes/Map/Node_" + kind + "_Locked")};
}

struct WorldMap {
  GameObject* view;
  engine::RectTransform* content;
  GameObject* endImage;
};

WorldMap AddWorldMap(GameObject* root) {
  // A transparent backing takes the drags where no section lies (above the last level).
  engine::Image* viewImage = UiFactory::CreateImage(root, "WorldMap", {}, kClear);
  GameObject* view = viewImage->gameObject();
  layout::Stretch(view);
  engine::RectTransform* content = UiFactory::CreateRect(view, "Content", {});
  content->SetAnchors({0.f, 0.f}, {1.f, 0.f});
  content->SetPivot({0.5f, 0.f});
  content->SetSizeDelta({0.f, kInitialContentHeight});
  content->SetAnchoredPosition({});
  engine::Image* end = UiFactory::CreateImage(content->gameObject(), "EndImage", kEndImageSize, Color::White(), "UIRes/Map/EndSign");
  end->SetRaycastTarget(false);
  engine::RectTransform* endRect = end->rectTransform();
  endRect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
  endRect->SetAnchoredPosition({0.f, kInitialContentHeight});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  scroll->SetScrollSensitivity(kWheelUnitsPerNotch);
  return {view, content, end->gameObject()};
}

// The avatar: a pin with the player's portrait, and the input cover of its walks.
MaxLevelEffect* AddAvatar(GameObject* root, GameObject* walkMask) {
  GameObject* avatar = UiFactory::CreateRect(root, "Avatar", {})->gameObject();
  GameObject* offset = UiFactory::CreateRect(avatar, "Offset", {})->gameObject();
  GameObject* figure = UiFactory::CreateRect(offset, "Figure", {})->gameObject();
  engine::Image* pin = UiFactory::CreateImage(figure, "Pin", kPinSize, Color::White(), "UIRes/Map/AvatarPin");
  pin->SetRaycastTarget(false);
  layout::Place(pin->gameObject(), {0.f, kPinSize.y * 0.5f});
  engine::Image* portrait = UiFactory::CreateImage(figure, "Portrait", kPortraitSize, Color::White());
  portrait->SetRaycastTarget(false);
  layout::Place(portrait->gameObject(), {0.f, kPinSize.y * 0.5f + kPortraitY});
  auto* animator = figure->AddComponent<engine::Animator>();
  if (auto controller = engine::AnimatorController::Load(kAvatarController)) animator->SetController(std::move(controller));
  // Made while active, so it is the scene's avatar at once; it stays out of the view (inactive)
  // until it first stands on a node.
  auto* effect = avatar->AddComponent<MaxLevelEffect>();
  effect->userAnimator = animator;
  effect->userIconImage = portrait;
  effect->offset = offset;
  effect->mask = walkMask;
  effect->SetUserIcon();
  avatar->SetActive(false);
  return effect;
}

}  // namespace

MapLayer* MapLayout::Build(GameObject* container, LayerManager& stack, std::vector<std::shared_ptr<MapEntry>> entries) {
  GameObject* root = UiFactory::CreateRect(container, "Map", {})->gameObject();
  layout::Stretch(root);
  layout::Stretch(UiFactory::CreateImage(root, "Background", {}, kGrassColor)->gameObject());
  const WorldMap world = AddWorldMap(root);

  // The hub: side buttons that slide away while the map scrolls fast, and the bottom bar.
  GameObject* top = AddHubButton(root, "Top", "UIRes/Map/Btn_Top", "Map_btn_Top", "My level", {kSideButtonsX, kSideButtonsY});
  GameObject* homeland = AddHubButton(root, "Homeland", "UIRes/Map/Btn_Homeland", nullptr, "Home",
                                      {-kSideButtonsX, kSideButtonsY});
  engine::Image* badge = UiFactory::CreateImage(homeland, "Tips", {48.f, 48.f}, Color::White(), "UIRes/Map/Badge");
  badge->SetRaycastTarget(false);
  layout::Place(badge->gameObject(), {52.f, 52.f});
  badge->gameObject()->SetActive(false);
  engine::Image* bar = UiFactory::CreateImage(root, "BottomBar", {}, kBarColor);
  layout::PinTo(bar->gameObject(), 0.f, {1080.f, kBottomBarHeight}, {});
  AddHubButton(bar->gameObject(), "Setting", "UIRes/Map/Btn_Setting", "Setting_Title", "Settings", {-360.f, 20.f});
  AddHubButton(bar->gameObject(), "Tip", "UIRes/Map/Btn_Tip", "Teach_Catalog", "Obstacles", {0.f, 20.f});
  AddHubButton(bar->gameObject(), "Evaluate", "UIRes/Map/Btn_Evaluate", "Setting_Rate", "Rate us", {360.f, 20.f});
  // The features' entries: a row at the top of the screen, each shown while its entry says so.
  std::vector<MapLayer::EntrySlot> slots;
  // The map places the shown ones in a row when it refreshes them.
  for (std::shared_ptr<MapEntry>& entry : entries) {
    GameObject* button = layout::AddButton(root, entry->Name(), "", kEntrySize, kEntryColor, {0.f, kEntriesY}, kEntryFontSize);
    entry->OnButtonMade(*button);
    button->SetActive(false);
    slots.push_back({std::move(entry), button});
  }
  GameObject* noticePanel = UiFactory::CreateImage(root, "Notice", kNoticeSize, kNoticeColor)->gameObject();
  engine::Text* notice = layout::AddText(noticePanel, "Text", "", kNoticeFontSize, kNoticeSize, {});
  noticePanel->SetActive(false);
  if (GameConfig::debug_version) AddHubButton(root, "Test", "UIRes/Common/Icon", nullptr, "Test", {-kSideButtonsX, 300.f});

  // Covers: the first show's jump to the newest level, and taps during the avatar's walk.
  engine::Image* mask = UiFactory::CreateImage(root, "Mask", {}, kGrassColor);
  layout::Stretch(mask->gameObject());
  mask->gameObject()->SetActive(false);
  engine::Image* walkMask = UiFactory::CreateImage(root, "WalkMask", {}, kClear);
  layout::Stretch(walkMask->gameObject());
  walkMask->gameObject()->SetActive(false);

  MaxLevelEffect* avatar = AddAvatar(root, walkMask->gameObject());
  avatar->gameObject()->SetSiblingIndex(world.view->siblingIndex() + 1);
  // The other components go on once the tree is laid out and inactive: each wakes with its
  // fields when the layer is first pushed.
  root->SetActive(false);
  for (GameObject* side : {top, homeland}) {
    auto* slide = side->AddComponent<MapButton>();
    slide->m_Orientation = side == top ? MapButton::OrientationType::Right : MapButton::OrientationType::Left;
  }
  auto* helper = root->AddComponent<MapPartLevelHelper>();
  helper->forest = Pair("Forest");
  helper->animal = Pair("Animal");
  helper->challenge = Pair("Challenge");
  helper->challengeSpecial = Pair("ChallengeSpecial");

  auto* map = root->AddComponent<MapLayer>();
  auto* controller = world.view->AddComponent<MapScrollRectController>();
  controller->m_Content = world.content;
  controller->m_MapLayer = map;
  controller->m_MapPartTemplate = kMapPartTemplate;
  controller->bottomOffset = kBottomOffset;
  controller->m_PartCount = (MapLayer::LevelCount() - 1) / MapPart::MAP_PART_LEVELS_COUNT;
  map->m_MapScrollRectController = controller;
  map->endImage = world.endImage;
  map->mask = mask->gameObject();
  map->homelandButton = homeland;
  map->entries = std::move(slots);
  map->noticePanel = noticePanel;
  map->notice = notice;
  map->m_GameMain = &stack;
  stack.m_Layers.emplace_back(map);
  return map;
}

}  // namespace bubble
