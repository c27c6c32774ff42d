/*
 * Builds the homeland screen as one tree of scene objects and returns its layer, still switched
 * off. Build adds the areas from back to front: sky, picture, reward and donut areas, bottom bar,
 * style preview, treasure. The helpers create one area each and return its views or handles, which
 * Build copies into the layer once the tree is inactive. Components, building mask, upgrade
 * buttons and tutorial pointer are children of the picture, so they zoom and pan with it, while
 * the bars and the preview hang on the root and stay put.
 */
#include "map/homeland/HomelandLayout.h"

#include <array>
#include <cstddef>
#include <string>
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
#include "launcher/EmitterRole.h"
#include "map/homeland/HomelandAnimationEvent.h"
#include "map/homeland/HomelandBuildingMask.h"
#include "map/homeland/HomelandButton.h"
#include "map/homeland/HomelandGuideStep.h"
#include "map/homeland/HomelandLayer.h"
#include "map/homeland/HomelandManager.h"
#include "map/homeland/HomelandPart.h"
#include "map/homeland/HomelandPreviewButton.h"
#include "map/homeland/HomelandRole.h"
#include "map/homeland/HomelandRoleController.h"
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
constexpr Color kRewardColor{0.12f, 0.20f, 0.35f, 0.85f};
constexpr Color kPieceEmptyColor{0.30f, 0.30f, 0.38f, 1.f};
constexpr Color kPieceColor{0.45f, 0.85f, 0.30f, 1.f};
// Black at 60 percent, so the screen stays visible but dimmed behind the treasure.
constexpr Color kBlockerColor{0.f, 0.f, 0.f, 0.6f};
constexpr Color kCountDownColor{1.f, 0.85f, 0.45f, 1.f};

// Canvas units of the 1080 x 1920 reference screen.
constexpr float kTopBarHeight = 195.f;      // what the picture's highest position leaves above it
// Tied to the photo-mode drop: the bar is exactly as tall as its slide, 285, so it leaves the
// screen completely. A taller bar with the old drop would leave a strip showing.
constexpr float kBottomBarHeight = HomelandLayer::kPhotoBarDrop;  // and below it
// Replaces the layer's own default. At this speed the bar's 285 units take about 0.32 seconds.
constexpr float kPhotoSpeed = 900.f;       // canvas units per second of the photo-mode slides
constexpr Vec2 kCornerButtonSize{120.f, 110.f};
constexpr float kRoleStep = 250.f;         // between the characters' places on the bottom bar
constexpr Vec2 kRoleBodySize{150.f, 150.f};
constexpr Vec2 kHireButtonSize{210.f, 70.f};
constexpr Vec2 kRewardSize{560.f, 150.f};
constexpr Vec2 kPieceSize{110.f, 40.f};
// The donut counter's slot (the counter stands 20 in from its right and 14 down from its top)
// and the exchange button to its left.
constexpr Vec2 kDonutsSize{450.f, 116.f};
// Shifted 50 to the right, the 350 wide slot spans -125 to 225 and ends flush with the right edge
// of the 450 wide area. The exchange button spans -226 to -134, which leaves 9 units between the
// two.
constexpr Vec2 kDonutsSlotSize{350.f, 116.f};
constexpr Vec2 kDonutsSlotAt{50.f, 0.f};
constexpr Vec2 kDonutsAddSize{92.f, 92.f};
constexpr Vec2 kDonutsAddAt{-180.f, 0.f};
constexpr Vec2 kTreasureButtonSize{140.f, 120.f};
// Slightly larger than the biggest House button: the fast-build one is 230 by 144, so the
// pointer's tap area covers it whichever button is showing.
constexpr Vec2 kGuideButtonSize{250.f, 150.f};
constexpr Vec2 kGroupButtonSize{230.f, 96.f};
constexpr Vec2 kPreviewSize{960.f, 460.f};
constexpr Vec2 kStyleButtonSize{240.f, 240.f};
constexpr Vec2 kIconSize{200.f, 200.f};
constexpr int kButtonFontSize = 40;
constexpr int kBodyFontSize = 48;
constexpr float kMaxZoom = 2.f;
// Measured down from the top of the screen, to the panel's top edge: -195 - 20 = -215, just under
// the top bar.
constexpr float kPreviewTopY = -kTopBarHeight - 20.f;
// Also measured from the top: -1920 + 285 + 20 + 460 = -1155. The 460 high panel then ends at
// -1615, 20 above the bar, whose top is at -1635. The panel's height is part of the sum because
// the position is that of its top edge.
constexpr float kPreviewBottomY = -1920.f + kBottomBarHeight + 20.f + kPreviewSize.y;

constexpr const char* kMaskController = "Animations/Homeland/BuildingMask";
constexpr const char* kTrodController = "Animations/Homeland/Trod";
constexpr const char* kSmokeController = "Animations/Homeland/Smoke";
constexpr const char* kRoleController = "Animations/Homeland/Role";
constexpr const char* kTreasureController = "Animations/Homeland/Treasure";
constexpr const char* kFingerController = "Animations/Homeland/Finger";

// Where each component stands in the picture (from its centre) and where its buttons sit
// relative to it.
struct Placement {
  HomelandComponent component;
  Vec2 at;
  // An offset from the component, not from the picture. Build adds the two, because the buttons
  // are not children of the component.
  Vec2 buttons;
};
// The order counts twice: parts are created in it, after the background, so later entries lie over
// earlier ones, and Build finds the part of entry i at index i + 1. The background has no entry
// because it has no buttons.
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

// A picture for show: it takes no taps, so an icon placed on a button does not swallow the tap
// meant for the button under it.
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

// One entry per level from firstLevel up to and including MaxLevel. With firstLevel 1, level n is
// at index n - 1 and style s at index s - 1 inside it.
std::vector<LevelSprite> LevelPictures(HomelandComponent component, int firstLevel) {
  std::vector<LevelSprite> levels;
  for (int level = firstLevel; level <= HomelandManager::MaxLevel; ++level) {
    LevelSprite pictures;
    // The background has no styles, so its levels hold a single picture and a style index above 0
    // would run past the end.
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

// The root has no size of its own and serves as the component's centre; the picture, covers and
// mask slot are placed around it. The upgrade buttons are added later by AddButtonGroup, which
// fills in the part's remaining handles.
HomelandPart* AddPart(GameObject* picture, HomelandComponent component, Vec2 at) {
  GameObject* root = UiFactory::CreateRect(picture, ComponentName(component), {})->gameObject();
  layout::Place(root, at);
  auto* part = root->AddComponent<HomelandPart>();
  part->component = component;
  // Level 0 is the look before the first upgrade. It is kept apart because the level list starts
  // at 1.
  part->defaultSprite = HomelandLayout::SpritePath(component, 0, 0);
  part->image = AddPicture(root, "Image", part->defaultSprite, {});
  // The image was created without a size and takes that of its sprite, so replacing the artwork
  // changes the component's size on screen.
  part->image->SetNativeSize();
  part->sprites = LevelPictures(component, 1);
  // The preview buttons show the next level's pictures as icons.
  part->icons = part->sprites;
  // The background and the Trod get no cover, so their defaultMask stays unset.
  if (component != HomelandComponent::Background && component != HomelandComponent::Trod) {
    engine::Image* cover = AddPicture(root, "DefaultMask", "Homeland/Mask/Default", {});
    cover->SetNativeSize();
    part->defaultMask = cover->gameObject();
  }
  // Created last, so whatever is put in it lies over both the component's picture and its cover.
  part->maskParent = UiFactory::CreateRect(root, "MaskParent", {})->gameObject();
  return part;
}

// Makes the three buttons of one component, one for each stage of an upgrade: start it, speed it
// up, finish it. They share one spot, so no more than one should show at a time; the part holds a
// handle to each for switching them.
void AddButtonGroup(GameObject* buttons, HomelandPart* part, Vec2 at) {
  GameObject* group = UiFactory::CreateRect(buttons, "Group_" + ComponentName(part->component), {})->gameObject();
  layout::Place(group, at);
  // The link back from the buttons to their component, needed because the group lives under the
  // common buttons container and not under the part.
  group->AddComponent<HomelandButton>()->part = part;

  GameObject* idle = AddButton(group, "Idle", "", kGroupButtonSize, kGoColor, {});
  AddPicture(idle, "Donut", "UIRes/Common/Donut", {56.f, 56.f}, {-70.f, 0.f});
  part->upgradeCost = layout::AddText(idle, "Cost", "", kButtonFontSize, {140.f, 80.f}, {35.f, 0.f});
  auto* grey = idle->AddComponent<GrayImage>();
  // Just the button's background turns grey; the donut and the price are not in the list and keep
  // their colours.
  grey->images = {idle->GetComponent<engine::Image>()};
  part->idle = idle;
  part->idleImage = grey;

  // Half as tall again as the others, 96 * 1.5 = 144, to fit two rows: the remaining time at +30
  // and the coin price at -32.
  GameObject* upgrading = AddButton(group, "FastBuild", "", {kGroupButtonSize.x, kGroupButtonSize.y * 1.5f}, kSkipColor, {});
  part->remainText = layout::AddText(upgrading, "Remain", "", kButtonFontSize, {220.f, 60.f}, {0.f, 30.f});
  engine::Image* coin = AddPicture(upgrading, "Coin", "UIRes/Common/Coin", {48.f, 48.f}, {-60.f, -32.f});
  part->coinIcon = coin->gameObject();
  part->fastCost = layout::AddText(upgrading, "Cost", "", kButtonFontSize, {150.f, 60.f}, {25.f, -32.f});
  part->upgrading = upgrading;

  GameObject* upgraded = AddButton(group, "Finish", "", kGroupButtonSize, kFinishColor, {});
  // Unlike the other two, this button uses its own label for its text, so it relies on the button
  // helper naming that child "Label".
  part->finishText = upgraded->Find("Label")->GetComponent<engine::Text>();
  part->upgraded = upgraded;
  // Hidden until the part knows its state; otherwise the three would lie on top of each other when
  // the screen first opens.
  for (GameObject* o : {idle, upgrading, upgraded}) o->SetActive(false);
}

// One mask serves the whole picture and is moved to the component being built. The cover and the
// smoke have separate animators, so the smoke can play by itself.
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
  // Switched off separately from the root, so showing the mask does not start the smoke as well.
  smoke->SetActive(false);
  root->SetActive(false);
  return mask;
}

// The Trod has an animation of its own while it is worked on, in place of the cover the other
// components get. The relay on the same object reports the animation's end to the part.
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
  // Room for three, the same as the layer's array. The loop that fills it runs to kStyleCount, so
  // raising that number means enlarging both arrays.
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
    // This tag sends a tap to the layer's OnClick. A button without it, such as a character's
    // picture, reaches just its own listeners.
    button->SetTag("Button");
    // Centres at -290, 0 and 290; with buttons 240 wide this leaves gaps of 50, and the row ends
    // 70 short of the panel's sides.
    layout::Place(button, {(static_cast<float>(i) - 1.f) * 290.f, -75.f});
    auto* style = button->AddComponent<HomelandPreviewButton>();
    style->bg = button->GetComponent<engine::Image>();
    // Left without a sprite here, since the icon depends on the component and level being
    // previewed. The aspect is preserved because those pictures differ in shape.
    engine::Image* icon = AddPicture(button, "Icon", {}, kIconSize);
    icon->SetPreserveAspect(true);
    style->icon = icon;
    preview.buttons[static_cast<std::size_t>(i)] = style;
  }
  AddButton(panel, "ClosePreview", "X", {90.f, 90.f}, kCloseColor, {430.f, 185.f});
  return preview;
}

// A character on the bottom bar: its picture with its toys (each fading as one), the countdown
// and the hire button named after it. A tap on the picture wakes it.
HomelandRole* AddRole(GameObject* bar, EmitterRole role, float x) {
  // The same name picks the character's picture and names the hire button, so changing it affects
  // both the artwork lookup and how the tap is recognised.
  const std::string name = HomelandManager::RoleName(role);
  GameObject* root = UiFactory::CreateRect(bar, "Role_" + name, {kRoleStep, kBottomBarHeight})->gameObject();
  layout::Place(root, {x, 0.f});
  auto* view = root->AddComponent<HomelandRole>();
  view->role = role;

  GameObject* character = UiFactory::CreateRect(root, "Character", kRoleBodySize)->gameObject();
  layout::Place(character, {0.f, 50.f});
  engine::Image* body = UiFactory::CreateImage(character, "Body", kRoleBodySize, Color::White(), "Homeland/Role/" + name);
  // Not tagged: the tap goes to the idle animation, not to the layer.
  engine::Button* wake = body->gameObject()->AddComponent<engine::Button>();
  GameObject* flower = AddPicture(character, "Flower", "Homeland/Role/Flower", {64.f, 96.f}, {70.f, -5.f})->gameObject();
  flower->AddComponent<engine::CanvasGroup>();
  GameObject* bubbles = UiFactory::CreateRect(character, "Bubbles", {150.f, 150.f})->gameObject();
  layout::Place(bubbles, {0.f, 90.f});
  for (Vec2 at : {Vec2{-40.f, -10.f}, Vec2{25.f, 20.f}, Vec2{55.f, -30.f}})
    AddPicture(bubbles, "Bubble", "Homeland/Role/Bubble", {44.f, 44.f}, at);
  bubbles->AddComponent<engine::CanvasGroup>();
  GameObject* doze = UiFactory::CreateRect(character, "Zzz", {120.f, 120.f})->gameObject();
  layout::Place(doze, {55.f, 80.f});
  AddPicture(doze, "Z1", "Homeland/Role/Doze", {40.f, 40.f}, {-15.f, -15.f});
  AddPicture(doze, "Z2", "Homeland/Role/Doze", {54.f, 54.f}, {20.f, 25.f});
  doze->AddComponent<engine::CanvasGroup>();
  AddAnimator(character, kRoleController);
  auto* events = character->AddComponent<HomelandAnimationEvent>();
  auto* idle = character->AddComponent<HomelandRoleController>();
  idle->animator = character->GetComponent<engine::Animator>();
  idle->randomEvent = events;
  // The listener holds a handle and not the raw pointer, so a tap that arrives after the
  // controller is gone finds null and does nothing.
  engine::Handle<HomelandRoleController> handle(idle);
  wake->onClick().AddListener([handle] {
    if (HomelandRoleController* c = handle.get()) c->WakeUp();
  });
  view->controller = idle;

  view->cooldown = layout::AddText(root, "CountDown", "", 34, {230.f, 44.f}, {0.f, -38.f}, kCountDownColor);
  GameObject* hire = AddButton(root, name, "", kHireButtonSize, kRoleColor, {0.f, -100.f});
  // The donut and the price stand where the label would be.
  if (GameObject* label = hire->Find("Label")) label->SetActive(false);
  engine::Image* donut = AddPicture(hire, "Donut", "UIRes/Common/Donut", {50.f, 50.f}, {-65.f, 0.f});
  view->donutIcon = donut->gameObject();
  view->hireCost = layout::AddText(hire, "Cost", "", 38, {150.f, 60.f}, {20.f, 0.f});
  view->hireBtn = hire;
  return view;
}

// What the layer needs from the reward area: the root and the three filled pieces. The empty slots
// beneath them are never touched again.
struct RewardArea {
  GameObject* root = nullptr;
  std::array<engine::Handle<GameObject>, 3> pieces;
};

RewardArea AddRewardArea(GameObject* screen) {
  RewardArea area;
  GameObject* root = UiFactory::CreateImage(screen, "Reward", kRewardSize, kRewardColor)->gameObject();
  layout::PinTo(root, 1.f, kRewardSize, {-230.f, -25.f});
  for (std::size_t i = 0; i < area.pieces.size(); ++i) {
    // Centres at -200, -76 and 48: a step of 110 + 14 = 124. The last piece ends at 103, clear of
    // the chest, which begins at 125.
    const Vec2 at{-200.f + static_cast<float>(i) * (kPieceSize.x + 14.f), 0.f};
    UiFactory::CreateImage(root, "Slot" + std::to_string(i + 1), kPieceSize, kPieceEmptyColor)->SetRaycastTarget(false);
    layout::Place(root->Find("Slot" + std::to_string(i + 1)), at);
    engine::Image* piece = UiFactory::CreateImage(root, "Progress" + std::to_string(i + 1), kPieceSize, kPieceColor);
    piece->SetRaycastTarget(false);
    layout::Place(piece->gameObject(), at);
    // The filled piece lies exactly over its empty slot, so progress is shown by switching pieces
    // on, without recolouring anything.
    piece->gameObject()->SetActive(false);
    area.pieces[i] = piece->gameObject();
  }
  GameObject* chest = UiFactory::CreateImage(root, "Treasure", kTreasureButtonSize, Color::White(), "Homeland/Reward/Chest")->gameObject();
  chest->GetComponent<engine::Image>()->SetPreserveAspect(true);
  chest->AddComponent<engine::Button>();
  chest->SetTag("Button");
  layout::Place(chest, {195.f, 0.f});
  area.root = root;
  return area;
}

struct TreasureShow {
  GameObject* blocker = nullptr;
  GameObject* root = nullptr;
  engine::Image* item = nullptr;
  engine::Image* role = nullptr;
};

// The treasure that plays a tier's reward in the middle of the screen, behind a blocker.
TreasureShow AddTreasureShow(GameObject* screen) {
  TreasureShow show;
  // Keeps taking taps, unlike the plain pictures, which is how it blocks the screen. It is created
  // before the treasure so that the treasure lies over it.
  engine::Image* blocker = UiFactory::CreateImage(screen, "DialogMask", {}, kBlockerColor);
  layout::Stretch(blocker->gameObject());
  show.blocker = blocker->gameObject();
  GameObject* root = UiFactory::CreateRect(screen, "TreasureShow", {400.f, 400.f})->gameObject();
  layout::Place(root, {0.f, 100.f});
  GameObject* glow = AddPicture(root, "Glow", "Homeland/Reward/Glow", {520.f, 520.f}, {0.f, 120.f})->gameObject();
  glow->AddComponent<engine::CanvasGroup>();
  AddPicture(root, "Chest", "Homeland/Reward/Chest", {300.f, 255.f}, {0.f, -60.f});
  GameObject* prize = UiFactory::CreateRect(root, "Prize", {200.f, 200.f})->gameObject();
  // The item and the character picture share one spot and one group, so the animation fades the
  // prize the same way whichever of them is used.
  prize->AddComponent<engine::CanvasGroup>();
  show.item = AddPicture(prize, "Item", "", {180.f, 180.f});
  show.role = AddPicture(prize, "Role", "", {180.f, 180.f});
  AddAnimator(root, kTreasureController);
  root->AddComponent<AnimationEvent>();
  show.root = root;
  // The treasure and its blocker are siblings, so they have to be switched on and off separately.
  root->SetActive(false);
  show.blocker->SetActive(false);
  return show;
}

// The finger of a tutorial step, bobbing towards what it points at.
GameObject* AddFinger(GameObject* parent, std::string name, Vec2 at) {
  GameObject* finger = UiFactory::CreateRect(parent, std::move(name), {110.f, 140.f})->gameObject();
  layout::Place(finger, at);
  AddPicture(finger, "Hand", "Homeland/Guide/Finger", {110.f, 140.f});
  AddAnimator(finger, kFingerController);
  return finger;
}

}  // namespace

// The one place where component pictures get their paths. Level 2 in style 3 ends in
// "Level2_Style3"; for level 0 and for the background the style is ignored and the path ends at
// the level.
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
  // Raised by the bar's height, so the bottom edge of the picture rests on top of the bottom bar.
  layout::PinTo(picture, 0.f, {UIScaler::kPictureWidth, UIScaler::kPictureHeight}, {0.f, kBottomBarHeight});
  std::vector<engine::Handle<HomelandPart>> parts;
  parts.emplace_back(AddPart(picture, HomelandComponent::Background, {}));
  for (const Placement& p : kPlacements) parts.emplace_back(AddPart(picture, p.component, p.at));
  HomelandBuildingMask* mask = AddBuildingMask(picture);
  // Created after the components and the mask, so no building can cover a button, not even that of
  // a neighbour.
  GameObject* buttons = UiFactory::CreateRect(picture, "Buttons", {})->gameObject();
  Vec2 houseButtons{};
  for (std::size_t i = 0; i < kPlacements.size(); ++i) {
    // Index 0 is the background, so placement i belongs to part i + 1. Adding another part before
    // the loop over the placements would shift this.
    HomelandPart* part = parts[i + 1].get();
    const Vec2 at = kPlacements[i].at + kPlacements[i].buttons;
    AddButtonGroup(buttons, part, at);
    // Kept for the tutorial pointer: -170, 250 plus 0, -230 gives -170, 20.
    if (part->component == HomelandComponent::House) houseButtons = at;
    if (part->component == HomelandComponent::Trod) AddTrodAnimation(part);
  }
  // The tutorial pointer lies over the House's buttons, above them.
  GameObject* guideRoot = UiFactory::CreateRect(picture, "Guide", kGuideButtonSize)->gameObject();
  layout::Place(guideRoot, houseButtons);
  // Fully transparent but still a tap target: during the tutorial it receives the tap in place of
  // the House button beneath it.
  GameObject* guideButton =
      UiFactory::CreateImage(guideRoot, "GuideUpgrade", kGuideButtonSize, Color{1.f, 1.f, 1.f, 0.f})->gameObject();
  guideButton->AddComponent<engine::Button>();
  guideButton->SetTag("Button");
  GameObject* fingerButton = AddFinger(guideRoot, "FingerButton", {40.f, -110.f});
  auto* scaler = picture->AddComponent<UIScaler>();
  // From the laid-out size, the smallest, to twice that.
  scaler->scaleRange = {1.f, kMaxZoom};
  // The same height the picture was pinned at, so the two must change together.
  scaler->maxY = kBottomBarHeight;

  const RewardArea rewardArea = AddRewardArea(root);
  // The donut counter goes into its slot when the layer wakes; "Add" opens the donut exchange.
  GameObject* donutsArea = UiFactory::CreateRect(root, "Donuts", kDonutsSize)->gameObject();
  layout::PinTo(donutsArea, 1.f, kDonutsSize, {300.f, -40.f});
  GameObject* donutsSlot = UiFactory::CreateRect(donutsArea, "DonutsSlot", kDonutsSlotSize)->gameObject();
  layout::Place(donutsSlot, kDonutsSlotAt);
  engine::Image* add = UiFactory::CreateImage(donutsArea, "Add", kDonutsAddSize, Color::White(), "UIRes/Common/Add");
  add->gameObject()->SetTag("Button");
  add->gameObject()->AddComponent<engine::Button>();
  layout::Place(add->gameObject(), kDonutsAddAt);

  GameObject* bottom = UiFactory::CreateRect(root, "BottomBtns", {})->gameObject();
  layout::PinTo(bottom, 0.f, {1080.f, kBottomBarHeight}, {});
  layout::Stretch(UiFactory::CreateImage(bottom, "Bar", {}, kBarColor)->gameObject());
  AddButton(bottom, "Home", "<", kCornerButtonSize, kSkipColor, {-465.f, 60.f});
  AddButton(bottom, "Help", "?", kCornerButtonSize, kGoColor, {-465.f, -70.f});
  GameObject* photo = AddButton(bottom, "Photo", "", kCornerButtonSize, kFinishColor, {465.f, 0.f});
  AddPicture(photo, "Icon", "Homeland/Icon/Photo", {80.f, 64.f});
  std::vector<engine::Handle<HomelandRole>> roles;
  const std::array<EmitterRole, 3> order{EmitterRole::Fox, EmitterRole::Hedgehog, EmitterRole::Dog};
  // The characters' centres are at -250, 0 and 250, which fills -375 to 375 and leaves 30 units to
  // the corner buttons on either side.
  for (std::size_t i = 0; i < order.size(); ++i)
    roles.emplace_back(AddRole(bottom, order[i], (static_cast<float>(i) - 1.f) * kRoleStep));
  // A child of the root and not of the bar, because it has to stay on screen while the bar is
  // down. The position given here is replaced by the pin on the next line.
  GameObject* exitPhoto = AddButton(root, "ExitPhoto", "X", {120.f, 120.f}, kCloseColor, {0.f, 0.f});
  layout::PinTo(exitPhoto, 0.f, {120.f, 120.f}, {450.f, 40.f});

  const StylePreview preview = AddStylePreview(root);
  // Belongs to the preview panel, so it moves along when the layer puts the panel at its upper or
  // lower place.
  GameObject* fingerSelect = AddFinger(preview.panel, "FingerSelect", {40.f, -250.f});
  // Added last, so its blocker covers the bars, the picture and an open preview.
  const TreasureShow treasureShow = AddTreasureShow(root);

  // The layer wakes when it is first pushed, with its views set; the tree above was laid out
  // while active.
  root->SetActive(false);
  auto* layer = root->AddComponent<HomelandLayer>();
  // Added under the inactive root like the layer, so it too wakes with its fields set. It comes
  // after the layer because it points back to it.
  auto* guide = guideRoot->AddComponent<HomelandGuideStep>();
  guide->fingerButton = fingerButton;
  guide->fingerSelect = fingerSelect;
  guide->layer = layer;
  guideRoot->SetActive(false);
  // Needs its own switch, since it is on the preview panel and hiding the guide's root does not
  // reach it.
  fingerSelect->SetActive(false);
  exitPhoto->SetActive(false);

  layer->stylePreview = preview.panel;
  layer->previewTitle = preview.title;
  layer->previewDesc = preview.desc;
  layer->previewButtons = preview.buttons;
  layer->previewBg = {"Homeland/Preview/Normal", "Homeland/Preview/Selected"};
  layer->previewTopY = kPreviewTopY;
  layer->previewBottomY = kPreviewBottomY;
  preview.panel->SetActive(false);
  layer->parts = std::move(parts);
  layer->roles = std::move(roles);
  layer->buildingMask = mask;
  layer->scaler = scaler;
  layer->reward = rewardArea.root;
  layer->progress = rewardArea.pieces;
  layer->treasure = treasureShow.root;
  layer->anim = treasureShow.root->GetComponent<engine::Animator>();
  layer->rewardAnimEvent = treasureShow.root->GetComponent<AnimationEvent>();
  layer->itemImage = treasureShow.item;
  layer->roleImage = treasureShow.role;
  // In tier order. The first and last tiers give a character, the two between them a booster,
  // which decides whether the treasure's role or item picture is used.
  layer->rewardSprites = {"Homeland/Role/Hedgehog", "UIRes/Game/Booster_Bomb", "UIRes/Game/Booster_Beam",
                          "Homeland/Role/Dog"};
  layer->dialogMask = treasureShow.blocker;
  layer->donuts = donutsArea;
  layer->donutsSlot = donutsSlot;
  layer->bottomBtns = bottom;
  layer->cancelBtn = exitPhoto;
  layer->buttonsParent = buttons;
  layer->homelandGuideStep = guide;
  layer->moveSpeed = kPhotoSpeed;
  // Together the two lists name the areas that hold buttons, plus the blocker. A new tappable area
  // on the root is unknown to the scaler until it is added to one of them.
  scaler->singleRaycasterParents = {buttons, guideRoot, rewardArea.root, donutsArea, bottom, exitPhoto};
  scaler->multiRaycasterParents = {engine::Handle<GameObject>(layer->stylePreview.get()), treasureShow.blocker};
  // The layer keeps a plain pointer to the stack, so the stack must outlive it.
  layer->m_GameMain = &stack;
  // Registers the layer without showing it. The returned pointer does not pass on ownership: the
  // layer is a component of the root object and goes with it.
  stack.m_Layers.emplace_back(layer);
  return layer;
}

}  // namespace bubble
