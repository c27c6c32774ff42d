/*
 * Builds the map layer's whole tree in code and returns its MapLayer. Build first lays out the
 * world map, the two event maps, the hub, the entries, the covers and the avatar through helpers
 * that hand back small structs of pointers. It then switches the root off, adds the layer's own
 * components and copies those pointers into their fields. Creation order is drawing order unless a
 * sibling index changes it, so moving a call can put one part over another. Node names matter too,
 * because the layer's other code finds several nodes by name.
 */
#include "map/MapLayout.h"

#include <cmath>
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
#include "engine/TemplateLoader.h"
#include "engine/Text.h"
#include "engine/UiFactory.h"
#include "map/MapButton.h"
#include "map/MapChallengePart.h"
#include "map/MapChristmasPart.h"
#include "map/MapEntry.h"
#include "map/MapLayer.h"
#include "map/MapPart.h"
#include "map/MapPartLevelHelper.h"
#include "map/MapScrollRectController.h"
#include "map/MaxLevelEffect.h"
#include "ui/layers/LayerManager.h"
#include "ui/widgets/LanguageLabel.h"
#include "ui/widgets/TwoImageButton.h"
#include "ui/widgets/UiLayout.h"

namespace bubble {
namespace {

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vec2;

// Also the colour of the first show's cover, which therefore looks like the empty map background.
constexpr Color kGrassColor{0.47f, 0.77f, 0.36f, 1.f};
constexpr Color kCaptionColor{1.f, 1.f, 1.f, 1.f};
constexpr Color kBarColor{0.10f, 0.22f, 0.14f, 0.55f};
// Fully transparent, for pictures that should catch input without being seen.
constexpr Color kClear{0.f, 0.f, 0.f, 0.f};

// Canvas units of the 1080 x 1920 reference screen.
constexpr Vec2 kHubButtonSize{140.f, 140.f};
constexpr Vec2 kCaptionSize{260.f, 56.f};
constexpr int kCaptionFontSize = 38;
constexpr float kBottomBarHeight = 230.f;
constexpr float kSideButtonsY = -380.f;  // from the screen's middle
// On the 1080-wide screen the edge lies 540 from the middle, so a 140-wide button centred at 455
// keeps 15 units of margin.
constexpr float kSideButtonsX = 455.f;
constexpr Vec2 kEndImageSize{320.f, 260.f};
constexpr Vec2 kPinSize{112.f, 142.f};
constexpr Vec2 kPortraitSize{92.f, 92.f};
constexpr float kPortraitY = 15.f;  // of the pin's head above its centre
// The content's height at the start and also the first height of the end picture, which so begins
// at the content's upper edge.
constexpr float kInitialContentHeight = 3894.f;
constexpr float kWheelUnitsPerNotch = 160.f;
// The furthest an event map's node stands to either side of the middle.
constexpr float kEventPathHalfWidth = 300.f;
// Radians from one node to the next; EventNodeX shows the resulting path.
constexpr float kEventPathStep = 1.1f;

constexpr Vec2 kEntrySize{330.f, 90.f};
constexpr float kEntriesY = 760.f;  // below the coin counter
constexpr int kEntryFontSize = 44;
constexpr Color kEntryColor{0.15f, 0.55f, 0.35f, 1.f};
constexpr Vec2 kNoticeSize{900.f, 200.f};
constexpr int kNoticeFontSize = 48;
constexpr Color kNoticeColor{0.f, 0.f, 0.f, 0.75f};

constexpr const char* kAvatarController = "Layers/Animation/Map/Avatar";
constexpr const char* kHomelandController = "Layers/Animation/Map/Homeland";
constexpr const char* kRankChangeController = "Layers/Animation/Map/Rankingchange";
constexpr Vec2 kHomelandGlowSize{320.f, 320.f};

// A hub button: its picture, tagged for the layer's click wiring, with a caption below.
GameObject* AddHubButton(GameObject* parent, std::string name, const char* sprite, const char* captionKey,
                         std::string caption, Vec2 at) {
  engine::Image* icon = UiFactory::CreateImage(parent, name, kHubButtonSize, Color::White(), sprite);
  GameObject* button = icon->gameObject();
  // The layer finds its buttons by this tag, so a button without it would take no clicks.
  button->SetTag("Button");
  button->AddComponent<engine::Button>();
  layout::Place(button, at);
  // The caption's centre lies 92 units below the button's: half of 140, and 22 more. Other code
  // looks the node up as "Label".
  engine::Text* label = layout::AddText(button, "Label", std::move(caption), kCaptionFontSize, kCaptionSize,
                                        {0.f, -kHubButtonSize.y * 0.5f - 22.f}, kCaptionColor);
  // Without a key the given caption stays as it is; the homeland's is set by
  // MapLayer::InitHomeland instead.
  if (captionKey) LanguageLabel::Attach(label->gameObject(), captionKey);
  return button;
}

// Plain pointers into the tree, which owns the nodes; they serve to fill MapLayer's fields at the
// end of Build.
struct HomelandEntry {
  GameObject* button;
  GameObject* badge;
  GameObject* normalGlow;
  GameObject* noticeGlow;
  engine::Animator* anim;
};

// The homeland's hub button: a clear hit area over its two glows, its picture, caption and
// badge, in drawing order; its animator moves the picture and the glows, never the button,
// which slides away while the map scrolls.
HomelandEntry AddHomelandEntry(GameObject* parent, Vec2 at) {
  GameObject* button = AddHubButton(parent, "Homeland", "", nullptr, "Home", at);
  // The button's own picture turns invisible but remains the hit area; what the player sees are
  // the children added below.
  button->GetComponent<engine::Image>()->SetColor(kClear);
  // Adds a child picture at a chosen place in the drawing order. The caption already exists at
  // this point, so indices 0, 1 and 2 slip in before it, and the badge with -1 is drawn after it.
  const auto picture = [button](const char* name, Vec2 size, const char* sprite, int index) {
    engine::Image* image = UiFactory::CreateImage(button, name, size, Color::White(), sprite);
    // Taps pass through the picture to the button's clear area, also where a glow is wider than
    // the button.
    image->SetRaycastTarget(false);
    image->gameObject()->SetSiblingIndex(index);
    return image->gameObject();
  };
  HomelandEntry entry{button, nullptr, nullptr, nullptr, nullptr};
  entry.normalGlow = picture("NormalGrow", kHomelandGlowSize, "UIRes/Map/Homeland_NormalGlow", 0);
  entry.noticeGlow = picture("NoticeGrow", kHomelandGlowSize, "UIRes/Map/Homeland_NoticeGlow", 1);
  entry.noticeGlow->SetActive(false);
  picture("Icon", kHubButtonSize, "UIRes/Map/Btn_Homeland", 2);
  // MapLayer::InitHomeland looks the badge up under the name "Tips", so the two names have to
  // change together.
  entry.badge = picture("Tips", {48.f, 48.f}, "UIRes/Map/Badge", -1);
  layout::Place(entry.badge, {52.f, 52.f});
  entry.badge->SetActive(false);
  entry.anim = button->AddComponent<engine::Animator>();
  // If the controller doesn't load, the animator stays without one and the entry is still
  // complete.
  if (auto controller = engine::AnimatorController::Load(kHomelandController)) entry.anim->SetController(std::move(controller));
  return entry;
}

// The two corner slots and their buttons: the obstacle catalogue ("Tip") and the daily reward
// or, with the cash feature, the cash balance ("Under"); the map puts each in its slot when it
// shows. The balance and its plus-amount stand above the "Under" button.
struct CornerButtons {
  GameObject* underSlot;
  GameObject* tipSlot;
  engine::Image* under;
  engine::Image* tip;
  engine::Text* balance;
  engine::Text* added;
};

constexpr Vec2 kBalanceSize{300.f, 60.f};
constexpr int kBalanceFontSize = 44;
constexpr Color kBalanceColor{1.f, 0.93f, 0.45f, 1.f};
constexpr Color kAddedColor{0.55f, 1.f, 0.55f, 1.f};

CornerButtons AddCornerButtons(GameObject* root, GameObject* bar) {
  // One slot hangs on the root at the left side, the other inside the bottom bar. They stay where
  // they are; the buttons move between them.
  GameObject* underSlot = UiFactory::CreateRect(root, "UnderSlot", kHubButtonSize)->gameObject();
  layout::Place(underSlot, {-kSideButtonsX, kSideButtonsY + 200.f});
  GameObject* tipSlot = UiFactory::CreateRect(bar, "TipSlot", kHubButtonSize)->gameObject();
  layout::Place(tipSlot, {0.f, 20.f});
  // Placed at the slot's origin, the position that SetBtnSprite restores after each move.
  GameObject* tip = AddHubButton(tipSlot, "Tip", "UIRes/Map/Btn_Tip", "Teach_Catalog", "Obstacles", {});
  GameObject* under = AddHubButton(underSlot, "Under", "UIRes/Map/Btn_Daily", "DailyReward_Title", "Daily", {});
  // A child of the button, so the balance travels along when "Under" changes its slot.
  engine::Text* balance = layout::AddText(under, "Balance", "", kBalanceFontSize, kBalanceSize,
                                          {0.f, kHubButtonSize.y * 0.5f + 36.f}, kBalanceColor);
  balance->SetAlignment(engine::TextAnchor::MiddleCenter);
  balance->gameObject()->SetActive(false);
  // The plus-amount needs a node of its own: the layer hides it by switching off the text's
  // parent, which would otherwise be the "Under" button itself.
  GameObject* plus = UiFactory::CreateRect(under, "Added", kBalanceSize)->gameObject();
  layout::Place(plus, {0.f, kHubButtonSize.y * 0.5f + 92.f});
  engine::Text* added = layout::AddText(plus, "Text", "", kBalanceFontSize, kBalanceSize, {}, kAddedColor);
  added->SetAlignment(engine::TextAnchor::MiddleCenter);
  plus->SetActive(false);
  return {underSlot, tipSlot, under->GetComponent<engine::Image>(), tip->GetComponent<engine::Image>(), balance, added};
}

// "Forest" loads Node_Forest and Node_Forest_Locked, in that order: the open picture first, the
// locked one second.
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
  // The content spans the view's width and hangs on its lower edge. With the pivot at the bottom
  // too, a change of height grows the map upwards and leaves the lowest level in place.
  content->SetAnchors({0.f, 0.f}, {1.f, 0.f});
  content->SetPivot({0.5f, 0.f});
  content->SetSizeDelta({0.f, kInitialContentHeight});
  content->SetAnchoredPosition({});
  engine::Image* end = UiFactory::CreateImage(content->gameObject(), "EndImage", kEndImageSize, Color::White(), "UIRes/Map/EndSign");
  // A drag that starts on the sign has to reach the scroll view behind it.
  end->SetRaycastTarget(false);
  engine::RectTransform* endRect = end->rectTransform();
  // Anchored to the content's bottom, so its position is a height on the map and isn't shifted
  // when the content's height changes.
  endRect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
  endRect->SetAnchoredPosition({0.f, kInitialContentHeight});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  // The map moves up and down; sideways dragging is off.
  scroll->SetHorizontal(false);
  scroll->SetScrollSensitivity(kWheelUnitsPerNotch);
  return {view, content, end->gameObject()};
}

// The avatar: a pin with the player's portrait, and the input cover of its walks.
MaxLevelEffect* AddAvatar(GameObject* root, GameObject* walkMask) {
  // Three nested nodes: the effect sits on the outer one and gets "Offset", while the animator
  // sits on "Figure", so its clips act below the nodes that carry the avatar's position.
  GameObject* avatar = UiFactory::CreateRect(root, "Avatar", {})->gameObject();
  GameObject* offset = UiFactory::CreateRect(avatar, "Offset", {})->gameObject();
  GameObject* figure = UiFactory::CreateRect(offset, "Figure", {})->gameObject();
  engine::Image* pin = UiFactory::CreateImage(figure, "Pin", kPinSize, Color::White(), "UIRes/Map/AvatarPin");
  pin->SetRaycastTarget(false);
  // Raised by half its height, 71 units, so that the pin's lower end stands on the avatar's
  // position; the portrait's centre comes to 86.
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
  // Comes after userIconImage is set, since that is the picture for the player's icon.
  effect->SetUserIcon();
  avatar->SetActive(false);
  return effect;
}

// The live events' entries stand in two columns at the sides, below the row of feature entries:
// an icon with its caption and its countdown below it, and a badge at its corner.
constexpr Vec2 kEventIconSize{130.f, 130.f};
constexpr Vec2 kEventCaptionSize{250.f, 46.f};
constexpr int kEventCaptionFontSize = 32;
constexpr int kEventTimerFontSize = 30;
constexpr float kEventColumnX = 455.f;
// Four rows, 200 apart, shared by the left and the right column.
constexpr float kEventRowY[] = {600.f, 400.f, 200.f, 0.f};
constexpr Vec2 kBadgeSize{52.f, 52.f};
constexpr Vec2 kTeaserTextSize{260.f, 84.f};
constexpr Color kTimerColor{1.f, 0.95f, 0.55f, 1.f};
constexpr Vec2 kChestSize{44.f, 44.f};
constexpr Vec2 kPreviewSize{700.f, 120.f};
constexpr float kPreviewY = -560.f;
constexpr Color kPreviewColor{0.f, 0.f, 0.f, 0.55f};
// Sizes the icon table in Build as well: a longer table wouldn't compile, and a shorter one would
// leave null paths.
constexpr int kPreviewItems = 5;

// An event map: a scroll view of one fixed section whose content holds the nodes at their
// heights (from the node line `base` above the content's bottom) on a path, over its background.
struct EventMapShape {
  // The strings and heights are borrowed, not copied, and have to live until AddEventMap returns.
  const char* name;
  const char* ground;
  Color backdrop;
  float height;
  // Has to be paired with a height other than 0, since AddEventMap divides by it.
  float base;
  // Holds at least `count` values, measured from the node line and not from the content's bottom.
  const float* heights;
  int count;
  // Node i carries the order firstOrder + i in its name.
  int firstOrder;
};

constexpr Color kChallengeBackdrop{0.36f, 0.30f, 0.55f, 1.f};
constexpr Color kChristmasBackdrop{0.80f, 0.88f, 0.96f, 1.f};
constexpr const char* kNodeTemplate = "Layers/Prefab/Map/MapPartLevel";

// The caption is set for each entry; timer and badge stay null unless AddEventEntry was asked for
// them.
struct EntryParts {
  GameObject* button;
  engine::Text* caption;
  engine::Text* timer;
  engine::Text* badge;
};

// Makes an entry with empty texts and leaves it hidden; the layer fills in the texts and switches
// it on through the fields that Build sets.
EntryParts AddEventEntry(GameObject* parent, const char* name, const char* sprite, Vec2 at, bool timer, bool badge) {
  engine::Image* icon = UiFactory::CreateImage(parent, name, kEventIconSize, Color::White(), sprite);
  GameObject* button = icon->gameObject();
  button->SetTag("Button");
  button->AddComponent<engine::Button>();
  layout::Place(button, at);
  EntryParts parts{button, nullptr, nullptr, nullptr};
  parts.caption = layout::AddText(button, "Label", "", kEventCaptionFontSize, kEventCaptionSize,
                                  {0.f, -kEventIconSize.y * 0.5f - 20.f}, kCaptionColor);
  parts.caption->SetAlignment(engine::TextAnchor::MiddleCenter);
  if (timer) {
    // Sits 40 units under the caption, in the same frame size.
    parts.timer = layout::AddText(button, "Timer", "", kEventTimerFontSize, kEventCaptionSize,
                                  {0.f, -kEventIconSize.y * 0.5f - 60.f}, kTimerColor);
    parts.timer->SetAlignment(engine::TextAnchor::MiddleCenter);
  }
  if (badge) {
    engine::Image* disc = UiFactory::CreateImage(button, "Badge", kBadgeSize, Color::White(), "UIRes/Map/Badge");
    disc->SetRaycastTarget(false);
    layout::Place(disc->gameObject(), {52.f, 52.f});
    // The returned badge is the count's text, while the disc around it is what gets hidden, so
    // showing a count means switching on the text's parent.
    parts.badge = layout::AddText(disc->gameObject(), "Count", "", 30, kBadgeSize, {});
    parts.badge->SetAlignment(engine::TextAnchor::MiddleCenter);
    disc->gameObject()->SetActive(false);
  }
  button->SetActive(false);
  return parts;
}

// A button of an event that also leads onto its map and back: its picture swaps.
TwoImageButton* AddMapSwitch(GameObject* button, const char* sprite) {
  // Picture 0 is the entry's own and picture 1 the way back. The sprite given here has to be the
  // one the entry was made with, or its look would change after the first trip.
  auto* swap = button->AddComponent<TwoImageButton>();
  swap->sprites = {engine::Sprite::Load(sprite), engine::Sprite::Load("UIRes/Map/Entry_Back")};
  swap->image = button->GetComponent<engine::Image>();
  return swap;
}

struct EventMap {
  GameObject* view;
  engine::RectTransform* content;
};

// Pivot, anchors and nodes all refer to the node line. With a height of 2000 and a base of 400 the
// line is 0.2 of the height, and a node at 300 stands 700 above the content's bottom.
EventMap AddEventMap(GameObject* root, const EventMapShape& shape) {
  engine::Image* viewImage = UiFactory::CreateImage(root, shape.name, {}, shape.backdrop);
  GameObject* view = viewImage->gameObject();
  layout::Stretch(view);
  engine::RectTransform* content = UiFactory::CreateRect(view, "Content", {});
  const float line = shape.base / shape.height;
  content->SetAnchors({0.f, 0.f}, {1.f, 0.f});
  content->SetPivot({0.5f, line});
  content->SetSizeDelta({0.f, shape.height});
  // Lifts the pivot by the base, which brings the content's lower edge to the view's lower edge:
  // 400 - 0.2 * 2000 = 0.
  content->SetAnchoredPosition({0.f, shape.base});
  engine::Image* bg = UiFactory::CreateImage(content->gameObject(), "bg", {}, Color::White(), shape.ground);
  // The background catches input, so a drag can start anywhere between the nodes.
  bg->SetRaycastTarget(true);
  layout::Stretch(bg->gameObject());
  for (int i = 0; i < shape.count; ++i) {
    GameObject* node = engine::TemplateLoader::Instantiate(root->world(), kNodeTemplate, content->gameObject());
    // Each node comes from the same template, so if one can't be made the rest are not tried; the
    // map then stays without further nodes.
    if (!node) break;
    // The prefix and the order number form the node's name, so the order can be found again from
    // the tree.
    node->SetName(std::string(MapLayer::kLevelNodePrefix) + std::to_string(shape.firstOrder + i));
    if (auto* rect = node->GetComponent<engine::RectTransform>()) {
      // Anchored on the node line, so the table's heights can be used unchanged.
      rect->SetAnchors({0.5f, line}, {0.5f, line});
      rect->SetAnchoredPosition({MapLayout::EventNodeX(i), shape.heights[i]});
    }
  }
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  scroll->SetScrollSensitivity(kWheelUnitsPerNotch);
  view->SetActive(false);
  return {view, content};
}

}  // namespace

// Gives the offset from the content's middle, rounded to whole units. The first nodes stand at 0,
// 267, 243, -47 and -285, and the sine repeats after about 5.7 nodes.
float MapLayout::EventNodeX(int index) {
  // A path that winds from side to side, a little over two nodes a turn.
  return std::round(kEventPathHalfWidth * std::sin(static_cast<float>(index) * kEventPathStep));
}

// Takes over the entries and returns the layer inactive and entered in the stack's list, but not
// pushed. The entries' order in the vector becomes the order of their slots.
MapLayer* MapLayout::Build(GameObject* container, LayerManager& stack, std::vector<std::shared_ptr<MapEntry>> entries) {
  GameObject* root = UiFactory::CreateRect(container, "Map", {})->gameObject();
  layout::Stretch(root);
  // First child of the root, so it lies behind everything else.
  layout::Stretch(UiFactory::CreateImage(root, "Background", {}, kGrassColor)->gameObject());
  const WorldMap world = AddWorldMap(root);
  const EventMap challengeMap = AddEventMap(root, {"ChallengeMap", "UIRes/Map/ChallengeGround", kChallengeBackdrop,
                                                   kChallengeMapHeight, kChallengeNodeLine,
                                                   MapChallengePart::LEVEL_POSITION.data(),
                                                   static_cast<int>(MapChallengePart::LEVEL_POSITION.size()),
                                                   LevelOrders::kChallengeStart});
  const EventMap christmasMap = AddEventMap(root, {"ChristmasMap", "UIRes/Map/ChristmasGround", kChristmasBackdrop,
                                                   kChristmasMapHeight, kChristmasNodeLine,
                                                   MapChristmasPart::LEVEL_POSITION.data(),
                                                   static_cast<int>(MapChristmasPart::LEVEL_POSITION.size()),
                                                   LevelOrders::kChristmasStart});

  // The hub: side buttons that slide away while the map scrolls fast, and the bottom bar.
  GameObject* top = AddHubButton(root, "Top", "UIRes/Map/Btn_Top", "Map_btn_Top", "My level", {kSideButtonsX, kSideButtonsY});
  const HomelandEntry homeland = AddHomelandEntry(root, {-kSideButtonsX, kSideButtonsY});
  // The fixed daily button, opposite the left corner slot at the same height; it doesn't change
  // with the cash feature.
  AddHubButton(root, "Daily", "UIRes/Map/Btn_Daily", "DailyReward_Title", "Daily", {kSideButtonsX, kSideButtonsY + 200.f});
  engine::Image* bar = UiFactory::CreateImage(root, "BottomBar", {}, kBarColor);
  layout::PinTo(bar->gameObject(), 0.f, {1080.f, kBottomBarHeight}, {});
  AddHubButton(bar->gameObject(), "Setting", "UIRes/Map/Btn_Setting", "Setting_Title", "Settings", {-360.f, 20.f});
  AddHubButton(bar->gameObject(), "Evaluate", "UIRes/Map/Btn_Evaluate", "Setting_Rate", "Rate us", {360.f, 20.f});
  const CornerButtons corner = AddCornerButtons(root, bar->gameObject());
  // The features' entries: a row at the top of the screen, each shown while its entry says so.
  std::vector<MapLayer::EntrySlot> slots;
  // The map places the shown ones in a row when it refreshes them.
  for (std::shared_ptr<MapEntry>& entry : entries) {
    GameObject* button = layout::AddButton(root, entry->Name(), "", kEntrySize, kEntryColor, {0.f, kEntriesY}, kEntryFontSize);
    // The entry gets its button while it is still active and before the entry itself is moved
    // away.
    entry->OnButtonMade(*button);
    button->SetActive(false);
    // Leaves an empty pointer in `entries`, so nothing below may read that list again.
    slots.push_back({std::move(entry), button});
  }
  // The live events' entries, in the order of their pop-ups: left and right columns; the
  // Christmas map's own buttons take the places of entries that hide there.
  const EntryParts goldenEgg = AddEventEntry(root, "GoldenEgg", "UIRes/Map/Entry_GoldenEgg", {-kEventColumnX, kEventRowY[0]}, true, false);
  engine::Image* eggSoon = UiFactory::CreateImage(goldenEgg.button, "Teaser", kEventIconSize, Color::White(), "UIRes/Map/Entry_GoldenEggSoon");
  eggSoon->SetRaycastTarget(false);
  // The teaser's line is longer than a caption: two lines in the caption's and the timer's place.
  engine::Text* eggSoonText = layout::AddText(eggSoon->gameObject(), "Text", "", 28, kTeaserTextSize,
                                              {0.f, -kEventIconSize.y * 0.5f - 42.f}, kCaptionColor);
  eggSoonText->SetAlignment(engine::TextAnchor::MiddleCenter);
  // Starts with an alpha of 0 and index 0: invisible, and behind the entry's other children.
  engine::Image* eggOpen = UiFactory::CreateImage(goldenEgg.button, "Open", kEventIconSize, {1.f, 1.f, 1.f, 0.f});
  eggOpen->SetRaycastTarget(false);
  eggOpen->gameObject()->SetSiblingIndex(0);
  const EntryParts challenge = AddEventEntry(root, "Challenge", "UIRes/Map/Entry_Challenge", {-kEventColumnX, kEventRowY[1]}, true, false);
  std::vector<GameObject*> chests;
  for (int i = 0; i < 3; ++i) {
    engine::Image* chest = UiFactory::CreateImage(challenge.button, "Chest_" + std::to_string(i), kChestSize, Color::White(),
                                                  "UIRes/Map/Treasure");
    chest->SetRaycastTarget(false);
    // The three chests stand side by side above the icon, at -48, 0 and 48.
    layout::Place(chest->gameObject(), {-48.f + 48.f * static_cast<float>(i), kEventIconSize.y * 0.5f + 14.f});
    chests.push_back(chest->gameObject());
  }
  const EntryParts winning = AddEventEntry(root, "Winning", "UIRes/Map/Entry_Winning", {-kEventColumnX, kEventRowY[2]}, false, false);
  const EntryParts collect = AddEventEntry(root, "Collect", "UIRes/Map/Entry_Collect", {-kEventColumnX, kEventRowY[3]}, false, false);
  const EntryParts boss = AddEventEntry(root, "Boss", "UIRes/Map/Entry_Boss", {kEventColumnX, kEventRowY[0]}, true, true);
  const EntryParts league = AddEventEntry(root, "StarRank", "UIRes/Map/Entry_StarRank", {kEventColumnX, kEventRowY[1]}, true, false);
  // "Running" and "Finished" are two states of the same entry; the layer gets both nodes and can
  // show one in place of the other.
  engine::Text* leagueRunning = layout::AddText(league.button, "Running", "", kEventTimerFontSize, kEventCaptionSize, {}, kTimerColor);
  engine::Text* leagueOver = layout::AddText(league.button, "Finished", "", kEventTimerFontSize, kEventCaptionSize,
                                             {0.f, -kEventIconSize.y * 0.5f - 60.f}, kTimerColor);
  leagueRunning->gameObject()->SetActive(false);
  leagueOver->gameObject()->SetActive(false);
  // Moved under "Running", so the countdown disappears together with it and "Finished" has the
  // line to itself.
  if (league.timer) league.timer->gameObject()->SetParent(leagueRunning->gameObject());
  const EntryParts christmas = AddEventEntry(root, "Christmas", "UIRes/Map/Entry_Christmas", {kEventColumnX, kEventRowY[2]}, true, false);
  const EntryParts powerBall = AddEventEntry(root, "PowerBall", "UIRes/Map/Entry_PowerBall", {kEventColumnX, kEventRowY[3]}, false, false);
  // Shares the golden egg's place, as the store below shares the challenge's, so the two of a pair
  // mustn't show at the same time.
  const EntryParts christmasRank = AddEventEntry(root, "ChristmasRank", "UIRes/Map/Entry_ChristmasRank", {-kEventColumnX, kEventRowY[0]}, false, false);
  // This caption and the store's are fixed texts by key; the other event captions are handed to
  // the layer or stay empty.
  LanguageLabel::Attach(christmasRank.caption->gameObject(), "Map_btn_ChristmasRank");
  const EntryParts christmasStore = AddEventEntry(root, "ChristmasStore", "UIRes/Map/Entry_ChristmasStore", {-kEventColumnX, kEventRowY[1]}, false, false);
  LanguageLabel::Attach(christmasStore.caption->gameObject(), "Map_btn_ChristmasStore");

  // The strip that names the next event to unlock, above the bottom bar.
  engine::Image* preview = UiFactory::CreateImage(root, "Preview", kPreviewSize, kPreviewColor);
  preview->SetRaycastTarget(false);
  layout::Place(preview->gameObject(), {0.f, kPreviewY});
  // The icons all lie on this one spot, 280 left of the strip's middle, so they are meant to be
  // shown one at a time.
  GameObject* previewItems = UiFactory::CreateRect(preview->gameObject(), "Items", {100.f, 100.f})->gameObject();
  layout::Place(previewItems, {-kPreviewSize.x * 0.5f + 70.f, 0.f});
  static constexpr const char* kPreviewIcons[kPreviewItems] = {"UIRes/Map/Entry_Winning", "UIRes/Map/Entry_GoldenEgg",
                                                               "UIRes/Map/Btn_Homeland", "UIRes/Map/Entry_StarRank",
                                                               "UIRes/Map/Entry_PowerBall"};
  // The layer's previewItem list takes over this order, so an icon's place in the table is its
  // index there.
  for (int i = 0; i < kPreviewItems; ++i) {
    engine::Image* item = UiFactory::CreateImage(previewItems, "Item_" + std::to_string(i), {100.f, 100.f}, Color::White(), kPreviewIcons[i]);
    item->SetRaycastTarget(false);
  }
  // Runs from -220 to 340 across the strip, which keeps it clear of the icon that ends at -230.
  engine::Text* previewText = layout::AddText(preview->gameObject(), "Text", "", 40, {560.f, 100.f}, {60.f, 0.f});
  previewText->SetAlignment(engine::TextAnchor::MiddleLeft);
  preview->gameObject()->SetActive(false);

  GameObject* noticePanel = UiFactory::CreateImage(root, "Notice", kNoticeSize, kNoticeColor)->gameObject();
  engine::Text* notice = layout::AddText(noticePanel, "Text", "", kNoticeFontSize, kNoticeSize, {});
  noticePanel->SetActive(false);
  if (GameConfig::debug_version) AddHubButton(root, "Test", "UIRes/Common/Icon", nullptr, "Test", {-kSideButtonsX, 300.f});

  // Covers: the first show's jump to the newest level, and taps during the avatar's walk.
  engine::Image* mask = UiFactory::CreateImage(root, "Mask", {}, kGrassColor);
  layout::Stretch(mask->gameObject());
  mask->gameObject()->SetActive(false);
  // Transparent, yet it catches input. Coming after the hub in drawing order, it takes the taps
  // meant for the buttons while the avatar walks.
  engine::Image* walkMask = UiFactory::CreateImage(root, "WalkMask", {}, kClear);
  layout::Stretch(walkMask->gameObject());
  walkMask->gameObject()->SetActive(false);

  MaxLevelEffect* avatar = AddAvatar(root, walkMask->gameObject());
  // Puts the avatar directly above the world map and below the event maps, the buttons and the
  // covers, although it was made last.
  avatar->gameObject()->SetSiblingIndex(world.view->siblingIndex() + 1);
  // The other components go on once the tree is laid out and inactive: each wakes with its
  // fields when the layer is first pushed.
  root->SetActive(false);
  for (GameObject* side : {top, homeland.button}) {
    auto* slide = side->AddComponent<MapButton>();
    // Each button slides out on the side where it stands: "Top" to the right, the homeland to the
    // left.
    slide->m_Orientation = side == top ? MapButton::OrientationType::Right : MapButton::OrientationType::Left;
  }
  auto* helper = root->AddComponent<MapPartLevelHelper>();
  helper->forest = Pair("Forest");
  helper->animal = Pair("Animal");
  helper->challenge = Pair("Challenge");
  helper->challengeSpecial = Pair("ChallengeSpecial");

  auto* map = root->AddComponent<MapLayer>();
  // Added to a view whose root is already off, so its fields below are in place before it wakes.
  auto* controller = world.view->AddComponent<MapScrollRectController>();
  controller->m_Content = world.content;
  controller->m_MapLayer = map;
  controller->m_MapPartTemplate = kMapPartTemplate;
  controller->bottomOffset = kBottomOffset;
  // The integer division gives the zero-based index of the part with the last level. With 20
  // levels a part, 40 levels give 1 and 41 give 2.
  controller->m_PartCount = (MapLayer::LevelCount() - 1) / MapPart::MAP_PART_LEVELS_COUNT;
  map->m_MapScrollRectController = controller;
  map->endImage = world.endImage;
  map->mask = mask->gameObject();
  map->homelandButton = homeland.button;
  map->homelandTips = homeland.badge;
  map->homelandNormalGrow = homeland.normalGlow;
  map->homelandNoticeGrow = homeland.noticeGlow;
  map->homelandAnim = homeland.anim;
  map->underBtn = corner.under;
  map->tipBtn = corner.tip;
  map->underBtnParent = corner.underSlot;
  map->tipBtnParent = corner.tipSlot;
  // InitUnderBtnImage picks by index: 0 is the catalogue's picture, used in both modes, and 1 the
  // daily reward's. The list's name doesn't tell which button gets the picture.
  map->UnderBtnImages = {engine::Sprite::Load("UIRes/Map/Btn_Tip"), engine::Sprite::Load("UIRes/Map/Btn_Daily")};
  // Both pictures are for the "Under" button with the cash feature: 0 without the level reward, 1
  // with it.
  map->TipBtnImages = {engine::Sprite::Load("UIRes/Map/Btn_Daily"), engine::Sprite::Load("UIRes/Map/Btn_Cash")};
  map->tipText = corner.balance;
  map->AddWagmoorCashText = corner.added;
  map->fixPosBtn = top;
  map->m_ChallengeMapObj = challengeMap.view;
  map->ChallengeContent = challengeMap.content;
  map->m_ChristmasMapObj = christmasMap.view;
  map->ChristmasContent = christmasMap.content;
  // Added once the level nodes are in the content and while the root is inactive.
  challengeMap.content->gameObject()->AddComponent<MapChallengePart>();
  christmasMap.content->gameObject()->AddComponent<MapChristmasPart>();
  map->goldenEggBtn = goldenEgg.button;
  // The open picture comes first and the teaser second; code that picks by index depends on it.
  map->goldenEggItems = {eggOpen->gameObject(), eggSoon->gameObject()};
  map->goldenEggText = goldenEgg.caption;
  map->goldenEggTimerText = goldenEgg.timer;
  map->goldenEggUnlockText = eggSoonText;
  // Repeats the path that the entry was made with, so the way back from the map restores the same
  // picture.
  map->challengeBtn = AddMapSwitch(challenge.button, "UIRes/Map/Entry_Challenge");
  map->challengeCountDownText = challenge.timer;
  for (GameObject* chest : chests) map->treasures.emplace_back(chest);
  map->winningStreakBtn = winning.button;
  map->itemCollectBtn = collect.button;
  map->bossChallengeBtn = boss.button;
  map->bossText = boss.caption;
  map->freeBossPlayCountText = boss.badge;
  map->bossTimerText = boss.timer;
  map->starRankBtn = league.button;
  map->starRankText = league.caption;
  // Sits on the caption itself, so its clips move the text and not the whole entry.
  auto* rankAnim = league.caption->gameObject()->AddComponent<engine::Animator>();
  if (auto controller = engine::AnimatorController::Load(kRankChangeController)) rankAnim->SetController(std::move(controller));
  map->starRankTextAnim = rankAnim;
  map->starRankRewardText = leagueOver;
  map->starRankTimerText = league.timer;
  map->starRankLayout = {leagueRunning->gameObject(), leagueOver->gameObject()};
  map->powerBallPanel = powerBall.button;
  map->christmasBtn = AddMapSwitch(christmas.button, "UIRes/Map/Entry_Christmas");
  map->christmasRankBtn = christmasRank.button;
  map->christmasStoreBtn = christmasStore.button;
  map->christmasTimer = christmas.timer;
  map->previewItemParent = previewItems;
  // Taken from the children in the order they were made.
  for (int i = 0; i < previewItems->childCount(); ++i) map->previewItem.emplace_back(previewItems->GetChild(i));
  map->previewTip = previewText;
  // Moves the slots, and with them the entries, into the layer, which holds them from here on.
  map->entries = std::move(slots);
  map->noticePanel = noticePanel;
  map->notice = notice;
  // Layer and stack now know each other; the root is still inactive until the layer is pushed.
  map->m_GameMain = &stack;
  stack.m_Layers.emplace_back(map);
  return map;
}

}  // namespace bubble
