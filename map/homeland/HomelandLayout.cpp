#include "map/homeland/HomelandLayout.h"

#include <array>
#include <utility>
#include <vector>

#include "core/resources/AnimationEvent.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiFactory.h"
#include "map/homeland/HomelandBuildingMask.h"
#include "map/homeland/HomelandButton.h"
#include "map/homeland/HomelandLayer.h"
#include "map/homeland/HomelandManager.h"
#include "map/homeland/HomelandPart.h"
#include "map/homeland/HomelandPreviewButton.h"
#include "map/homeland/UIScaler.h"
#include "ui/layers/LayerManager.h"
#include "ui/widgets/GrayImage.h"
#include "ui/widgets/UiLayout.h"

namespace bubble {
namespace {

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vec2;

constexpr Color kSkyColor{0.55f, 0.80f, 0.95f, 1.f};
constexpr Color kBarColor{0.12f, 0.20f, 0.35f, 0.92f};
constexpr Color kGoColor{0.20f, 0.75f, 0.30f, 1.f};
constexpr Color kSkipColor{0.25f, 0.50f, 0.90f, 1.f};
constexpr Color kFinishColor{0.98f, 0.70f, 0.15f, 1.f};
constexpr Color kPanelColor{0.98f, 0.93f, 0.80f, 1.f};
constexpr Color kPanelTextColor{0.30f, 0.20f, 0.10f, 1.f};
constexpr Color kCloseColor{0.90f, 0.35f, 0.30f, 1.f};
constexpr Color kRoleColor{0.35f, 0.55f, 0.85f, 1.f};

// Canvas units of the 1080 x 1920 reference screen.
constexpr float kTopBarHeight = 170.f;
// The donut counter's slot (the counter stands 20 in from its right and 14 down from its top)
// and the exchange button to its left, in the top bar.
constexpr Vec2 kDonutsSlotSize{350.f, 116.f};
constexpr Vec2 kDonutsSlotAt{345.f, 0.f};
constexpr Vec2 kDonutsAddSize{92.f, 92.f};
constexpr Vec2 kDonutsAddAt{110.f, 0.f};
constexpr float kRoleBarHeight = 235.f;  // what the picture's highest position leaves below it
constexpr Vec2 kRoleButtonSize{300.f, 170.f};
constexpr Vec2 kGroupButtonSize{230.f, 96.f};
constexpr Vec2 kPreviewSize{960.f, 460.f};
constexpr Vec2 kStyleButtonSize{240.f, 240.f};
constexpr Vec2 kIconSize{200.f, 200.f};
constexpr int kButtonFontSize = 40;
constexpr int kBodyFontSize = 48;
constexpr float kMaxZoom = 2.f;
constexpr float kPreviewTopY = -kTopBarHeight - 20.f;
constexpr float kPreviewBottomY = -1920.f + kRoleBarHeight + 20.f + kPreviewSize.y;

constexpr const char* kMaskController = "Animations/Homeland/BuildingMask";
constexpr const char* kTrodController = "Animations/Homeland/Trod";
constexpr const char* kSmokeController = "Animations/Homeland/Smoke";

// Where each component stands in the picture (from its centre) and where its buttons sit
// relative to it.
struct Placement {
  HomelandComponent component;
  Vec2 at;
  Vec2 buttons;
};
constexpr std::array kPlacements{
    Placement{HomelandComponent::House, {-170.f, 250.f}, {0.f, -230.f}},
    Placement{HomelandComponent::Garden, {300.f, 260.f}, {0.f, -170.f}},
    Placement{HomelandComponent::Pool, {260.f, -170.f}, {0.f, -150.f}},
    Placement{HomelandComponent::Door, {-340.f, -300.f}, {0.f, -150.f}},
    Placement{HomelandComponent::Mailbox, {20.f, -250.f}, {0.f, -140.f}},
    Placement{HomelandComponent::Trod, {-130.f, -540.f}, {230.f, 60.f}},
};

GameObject* AddButton(GameObject* parent, std::string name, std::string label, Vec2 size, Color color, Vec2 at) {
  return layout::AddButton(parent, std::move(name), std::move(label), size, color, at, kButtonFontSize);
}

engine::Image* AddPicture(GameObject* parent, std::string name, std::string_view sprite, Vec2 size, Vec2 at = {}) {
  engine::Image* image = UiFactory::CreateImage(parent, std::move(name), size, Color::White(), sprite);
  image->SetRaycastTarget(false);
  layout::Place(image->gameObject(), at);
  return image;
}

void AddAnimator(GameObject* o, const char* controller) {
  auto* animator = o->AddComponent<engine::Animator>();
  animator->SetController(engine::AnimatorController::Load(controller));
}

std::vector<LevelSprite> LevelPictures(HomelandComponent component, int firstLevel) {
  std::vector<LevelSprite> levels;
  for (int level = firstLevel; level <= HomelandManager::MaxLevel; ++level) {
    LevelSprite pictures;
    if (component == HomelandComponent::Background) {
      pictures.sprites.push_back(HomelandLayout::SpritePath(component, level, 0));
    } else {
      for (int style = 1; style <= HomelandManager::kStyleCount; ++style)
        pictures.sprites.push_back(HomelandLayout::SpritePath(component, level, style));
    }
    levels.push_back(std::move(pictures));
  }
  return levels;
}

HomelandPart* AddPart(GameObject* picture, HomelandComponent component, Vec2 at) {
  GameObject* root = UiFactory::CreateRect(picture, ComponentName(component), {})->gameObject();
  layout::Place(root, at);
  auto* part = root->AddComponent<HomelandPart>();
  part->component = component;
  part->defaultSprite = HomelandLayout::SpritePath(component, 0, 0);
  part->image = AddPicture(root, "Image", part->defaultSprite, {});
  part->image->SetNativeSize();
  part->sprites = LevelPictures(component, 1);
  // The preview buttons show the next level's pictures as icons.
  part->icons = part->sprites;
  if (component != HomelandComponent::Background && component != HomelandComponent::Trod) {
    engine::Image* cover = AddPicture(root, "DefaultMask", "Homeland/Mask/Default", {});
    cover->SetNativeSize();
    part->defaultMask = cover->gameObject();
  }
  part->maskParent = UiFactory::CreateRect(root, "MaskParent", {})->gameObject();
  return part;
}

void AddButtonGroup(GameObject* buttons, HomelandPart* part, Vec2 at) {
  GameObject* group = UiFactory::CreateRect(buttons, "Group_" + ComponentName(part->component), {})->gameObject();
  layout::Place(group, at);
  group->AddComponent<HomelandButton>()->part = part;

  GameObject* idle = AddButton(group, "Idle", "", kGroupButtonSize, kGoColor, {});
  AddPicture(idle, "Donut", "UIRes/Common/Donut", {56.f, 56.f}, {-70.f, 0.f});
  part->upgradeCost = layout::AddText(idle, "Cost", "", kButtonFontSize, {140.f, 80.f}, {35.f, 0.f});
  auto* grey = idle->AddComponent<GrayImage>();
  grey->images = {idle->GetComponent<engine::Image>()};
  part->idle = idle;
  part->idleImage = grey;

  GameObject* upgrading = AddButton(group, "FastBuild", "", {kGroupButtonSize.x, kGroupButtonSize.y * 1.5f}, kSkipColor, {});
  part->remainText = layout::AddText(upgrading, "Remain", "", kButtonFontSize, {220.f, 60.f}, {0.f, 30.f});
  engine::Image* coin = AddPicture(upgrading, "Coin", "UIRes/Common/Coin", {48.f, 48.f}, {-60.f, -32.f});
  part->coinIcon = coin->gameObject();
  part->fastCost = layout::AddText(upgrading, "Cost", "", kButtonFontSize, {150.f, 60.f}, {25.f, -32.f});
  part->upgrading = upgrading;

  GameObject* upgraded = AddButton(group, "Finish", "", kGroupButtonSize, kFinishColor, {});
  part->finishText = upgraded->Find("Label")->GetComponent<engine::Text>();
  part->upgraded = upgraded;
  for (GameObject* o : {idle, upgrading, upgraded}) o->SetActive(false);
}

HomelandBuildingMask* AddBuildingMask(GameObject* picture) {
  GameObject* root = UiFactory::CreateRect(picture, "BuildingMask", {})->gameObject();
  GameObject* cover = UiFactory::CreateRect(root, "Cover", {})->gameObject();
  AddPicture(cover, "Building", "Homeland/Mask/Building", {360.f, 300.f});
  AddPicture(cover, "Builded", "Homeland/Mask/Builded", {360.f, 300.f});
  AddAnimator(cover, kMaskController);
  GameObject* smoke = UiFactory::CreateRect(root, "Smoke", {})->gameObject();
  for (Vec2 at : {Vec2{-90.f, -20.f}, Vec2{80.f, 10.f}, Vec2{0.f, 60.f}})
    AddPicture(smoke, "Puff", "Homeland/Mask/Smoke", {260.f, 220.f}, at);
  smoke->AddComponent<engine::CanvasGroup>();  // the puff fades as one
  AddAnimator(smoke, kSmokeController);
  auto* mask = root->AddComponent<HomelandBuildingMask>();
  mask->anim = cover->GetComponent<engine::Animator>();
  mask->smoke = smoke;
  smoke->SetActive(false);
  root->SetActive(false);
  return mask;
}

void AddTrodAnimation(HomelandPart* trod) {
  GameObject* anim = UiFactory::CreateRect(trod->gameObject(), "TrodAnim", {})->gameObject();
  AddPicture(anim, "Works", "Homeland/Mask/TrodWorks", {300.f, 200.f});
  AddAnimator(anim, kTrodController);
  auto* relay = anim->AddComponent<AnimationEvent>();
  trod->trodAnim = anim->GetComponent<engine::Animator>();
  trod->trodFinishEnd = relay;
  anim->SetActive(false);
}

struct StylePreview {
  GameObject* panel = nullptr;
  engine::Text* title = nullptr;
  engine::Text* desc = nullptr;
  std::array<engine::Handle<HomelandPreviewButton>, 3> buttons;
};

StylePreview AddStylePreview(GameObject* root) {
  StylePreview preview;
  GameObject* panel = UiFactory::CreateImage(root, "StylePreview", kPreviewSize, kPanelColor)->gameObject();
  // Anchored at the screen's top; the layer moves it down when the component is high up.
  layout::PinTo(panel, 1.f, kPreviewSize, {0.f, kPreviewTopY});
  preview.panel = panel;
  preview.title = layout::AddText(panel, "Title", "", 56, {800.f, 80.f}, {0.f, 180.f}, kPanelTextColor);
  preview.desc = layout::AddText(panel, "Desc", "", kBodyFontSize, {880.f, 80.f}, {0.f, 105.f}, kPanelTextColor);
  for (int i = 0; i < HomelandManager::kStyleCount; ++i) {
    GameObject* button = UiFactory::CreateImage(panel, "Style" + std::to_string(i + 1), kStyleButtonSize,
                                                Color::White(), "Homeland/Preview/Normal")->gameObject();
    button->AddComponent<engine::Button>();
    button->SetTag("Button");
    layout::Place(button, {(static_cast<float>(i) - 1.f) * 290.f, -75.f});
    auto* style = button->AddComponent<HomelandPreviewButton>();
    style->bg = button->GetComponent<engine::Image>();
    engine::Image* icon = AddPicture(button, "Icon", {}, kIconSize);
    icon->SetPreserveAspect(true);
    style->icon = icon;
    preview.buttons[static_cast<std::size_t>(i)] = style;
  }
  AddButton(panel, "ClosePreview", "X", {90.f, 90.f}, kCloseColor, {430.f, 185.f});
  return preview;
}

}  // namespace

std::string HomelandLayout::SpritePath(HomelandComponent component, int level, int style) {
  std::string path = "Homeland/" + ComponentName(component) + "/Level" + std::to_string(level);
  if (level > 0 && component != HomelandComponent::Background) path += "_Style" + std::to_string(style);
  return path;
}

HomelandLayer* HomelandLayout::Build(GameObject* container, LayerManager& stack) {
  GameObject* root = UiFactory::CreateRect(container, "Homeland", {})->gameObject();
  layout::Stretch(root);
  layout::Stretch(UiFactory::CreateImage(root, "Sky", {}, kSkyColor)->gameObject());

  // The picture: bottom-centred, so the scaler zooms about its bottom edge.
  GameObject* picture = UiFactory::CreateRect(root, "Picture", {})->gameObject();
  layout::PinTo(picture, 0.f, {UIScaler::kPictureWidth, UIScaler::kPictureHeight}, {0.f, kRoleBarHeight});
  std::vector<engine::Handle<HomelandPart>> parts;
  parts.emplace_back(AddPart(picture, HomelandComponent::Background, {}));
  for (const Placement& p : kPlacements) parts.emplace_back(AddPart(picture, p.component, p.at));
  HomelandBuildingMask* mask = AddBuildingMask(picture);
  GameObject* buttons = UiFactory::CreateRect(picture, "Buttons", {})->gameObject();
  for (std::size_t i = 0; i < kPlacements.size(); ++i) {
    HomelandPart* part = parts[i + 1].get();
    AddButtonGroup(buttons, part, kPlacements[i].at + kPlacements[i].buttons);
    if (part->component == HomelandComponent::Trod) AddTrodAnimation(part);
  }
  auto* scaler = picture->AddComponent<UIScaler>();
  scaler->scaleRange = {1.f, kMaxZoom};
  scaler->maxY = kRoleBarHeight;

  GameObject* top = UiFactory::CreateImage(root, "TopBar", {}, kBarColor)->gameObject();
  layout::PinTo(top, 1.f, {1080.f, kTopBarHeight}, {});
  AddButton(top, "Home", "<", {130.f, 120.f}, kSkipColor, {-440.f, 0.f});
  // The donut counter goes into its slot when the layer wakes; "Add" opens the donut exchange.
  GameObject* donuts = UiFactory::CreateRect(top, "DonutsSlot", kDonutsSlotSize)->gameObject();
  layout::Place(donuts, kDonutsSlotAt);
  engine::Image* add = UiFactory::CreateImage(top, "Add", kDonutsAddSize, Color::White(), "UIRes/Common/Add");
  add->gameObject()->SetTag("Button");
  add->gameObject()->AddComponent<engine::Button>();
  layout::Place(add->gameObject(), kDonutsAddAt);

  GameObject* roleBar = UiFactory::CreateImage(root, "Roles", {}, kBarColor)->gameObject();
  layout::PinTo(roleBar, 0.f, {1080.f, kRoleBarHeight}, {});
  std::array<engine::Handle<GameObject>, 3> roles;
  const std::array<const char*, 3> roleNames{"Fox", "Hedgehog", "Dog"};
  for (std::size_t i = 0; i < roleNames.size(); ++i) {
    GameObject* button = AddButton(roleBar, roleNames[i], roleNames[i], kRoleButtonSize, kRoleColor,
                                   {(static_cast<float>(i) - 1.f) * 340.f, 0.f});
    roles[i] = button;
  }

  const StylePreview preview = AddStylePreview(root);

  // The layer wakes when it is first pushed, with its views set; the tree above was laid out
  // while active.
  root->SetActive(false);
  auto* layer = root->AddComponent<HomelandLayer>();
  layer->stylePreview = preview.panel;
  layer->previewTitle = preview.title;
  layer->previewDesc = preview.desc;
  layer->previewButtons = preview.buttons;
  layer->previewBg = {"Homeland/Preview/Normal", "Homeland/Preview/Selected"};
  layer->previewTopY = kPreviewTopY;
  layer->previewBottomY = kPreviewBottomY;
  preview.panel->SetActive(false);
  layer->parts = std::move(parts);
  layer->buildingMask = mask;
  layer->scaler = scaler;
  layer->donutsSlot = donuts;
  layer->buttonsParent = buttons;
  layer->roles = roles;
  scaler->singleRaycasterParents = {buttons, top, roleBar};
  scaler->multiRaycasterParents = {engine::Handle<GameObject>(layer->stylePreview.get())};
  layer->m_GameMain = &stack;
  stack.m_Layers.emplace_back(layer);
  return layer;
}

}  // namespace bubble
