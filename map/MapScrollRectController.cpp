/*
 * Works out which sections surround the middle of the view and moves the few live ones there, so a
 * long map needs only three. LateUpdate drives it: it applies the limit, lets ManageMapPart place
 * sections once the view has moved far enough, then switches the side buttons by speed.
 * InitContentHeight supplies the content height, the highest section id and the movement
 * threshold; the limit, the end picture and GoToLevel all build on the same stride. The limit is
 * computed from the content height of that moment, so a later height change needs
 * InitLimitValueDelay again.
 */
#include "map/MapScrollRectController.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/ScrollRect.h"
#include "engine/TemplateLoader.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "map/MapLayer.h"
#include "map/MapPart.h"
#include "map/MapPartLevel.h"
#include "core/common/GameConfig.h"

namespace bubble {
namespace {

// The reference width of the interface, canvas units.
constexpr float kReferenceWidth = 1080.f;
// A node's height when no live section has one to measure.
constexpr float kDefaultNodeHeight = 150.f;
constexpr const char* kGoToTween = "GoToLevel";
constexpr const char* kPartNamePrefix = "MapPart_";

}  // namespace

// The viewport height is read once here; ManageMapPart and GoToLevel keep using that value, and it
// stays -1 when there is no scroll view or viewport.
void MapScrollRectController::Awake() {
  mMapScrollRect = gameObject()->GetComponent<engine::ScrollRect>();
  if (engine::ScrollRect* view = mMapScrollRect.get())
    if (engine::RectTransform* viewport = view->viewport()) mViewPortHeight = viewport->rect().height;
}

float MapScrollRectController::Stride() const { return MapPart::MAP_PART_HEIGHT - mapPartOffset; }

float MapScrollRectController::ContentHeight() const {
  const engine::RectTransform* content = m_Content.get();
  return content ? content->rect().height : 0.f;
}

// Read from the content's children on each call; children without a MapPart are skipped.
std::vector<MapPart*> MapScrollRectController::LiveParts() const {
  std::vector<MapPart*> parts;
  if (const engine::RectTransform* content = m_Content.get())
    for (int i = 0; i < content->gameObject()->childCount(); ++i)
      if (auto* part = content->gameObject()->GetChild(i)->GetComponent<MapPart>()) parts.push_back(part);
  return parts;
}

// Uses the first live section that has this node, and the fixed table when none has. `node` must
// lie in 0..30, as the table is indexed unchecked.
float MapScrollRectController::NodeHeight(int node) const {
  for (MapPart* part : LiveParts())
    if (node < static_cast<int>(part->m_Levels.size()))
      if (MapPartLevel* level = part->m_Levels[static_cast<std::size_t>(node)].get())
        if (auto* rect = level->gameObject()->GetComponent<engine::RectTransform>()) return rect->anchoredPosition().y;
  return MapPart::MAP_PART_LEVEL_POSITION[static_cast<std::size_t>(node)];
}

// With the default offset the stride is 3894 - 255 = 3639, so order 40 is node 9 of section 1 and
// lies at bottomOffset + 3639 + h(9). `order` must not be negative.
float MapScrollRectController::LevelHeight(int order) const {
  const int section = order / MapPart::MAP_PART_LEVELS_COUNT;
  return bottomOffset + Stride() * static_cast<float>(section) + NodeHeight(order % MapPart::MAP_PART_LEVELS_COUNT);
}

void MapScrollRectController::LateUpdate() {
  engine::ScrollRect* view = mMapScrollRect.get();
  if (!view) return;
  // Comes first so that the position read below, and the sections chosen from it, already respect
  // the limit.
  FixPos();
  const float position = view->verticalNormalizedPosition();
  // Compared with the position of the last placement check, not of the last frame, so slow
  // scrolling adds up until it counts.
  if (std::fabs(mLastPosition - position) > scrollOffset) {
    mLastPosition = position;
    ManageMapPart();
  }
  const engine::Vec2 velocity = view->velocity();
  // Showing the buttons needs a slow view and a released press, hiding them only speed.
  // isScrolling makes each call go out once per change instead of every frame.
  const float speed = std::fabs(velocity.y);
  // A speed of exactly the threshold changes nothing either way.
  if (speed < m_ShowButtonsVelocity && !engine::Input::GetMouseButton() && isScrolling) {
    isScrolling = false;
    if (MapLayer* layer = m_MapLayer.get()) layer->ShowMapButton();
  } else if (speed > m_ShowButtonsVelocity && !isScrolling) {
    isScrolling = true;
    if (MapLayer* layer = m_MapLayer.get()) layer->HideMapButton();
  }
  // At either edge the vertical speed becomes 10 in its present direction, and a speed of 0
  // becomes -10; the horizontal speed is kept.
  if (position <= 0.f || position >= 1.f) view->SetVelocity({velocity.x, velocity.y > 0.f ? kEdgeSpeed : -kEdgeSpeed});
}

void MapScrollRectController::FixPos() {
  engine::ScrollRect* view = mMapScrollRect.get();
  if (view && view->verticalNormalizedPosition() > limitValue) view->SetVerticalNormalizedPosition(limitValue);
}

void MapScrollRectController::ManageMapPart() {
  const float viewport = mViewPortHeight;
  // Turns the normalised position into the height at the view's middle. With a viewport of 1920,
  // content of 20000 and position 0.5 it is 960 + 0.5 × 18080 = 10000; with stride 3639 and no
  // bottom offset that is section 2, so sections 1, 2 and 3 are wanted.
  const float middle = viewport * 0.5f + mLastPosition * (ContentHeight() - viewport);
  const float stride = Stride();
  const int current = middle <= bottomOffset + stride ? 0 : static_cast<int>((middle - bottomOffset) / stride);
  if (current == mLastPartId) return;
  mMapParts.clear();
  for (MapPart* part : LiveParts()) mMapParts.emplace_back(part);
  const int first = current == 0 ? 0 : current - 1;
  for (int id = first; id < first + kMaxLiveParts; ++id) AddMapPart(id, current);
  mLastPartId = current;
  SortParts();
}

void MapScrollRectController::AddMapPart(int id, int currentId) {
  // m_PartCount is itself a valid id. Around the topmost section the id above it is dropped here.
  if (id < 0 || id > m_PartCount) return;
  for (const auto& part : mMapParts)
    if (part && part->m_PartId() == id) return;
  MapPart* part = GetMapPart(currentId);
  if (!part) return;
  if (auto* rect = part->gameObject()->GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition({rect->anchoredPosition().x, bottomOffset + Stride() * static_cast<float>(id)});
  part->gameObject()->SetName(kPartNamePrefix + std::to_string(id));
  part->SetPartId(id);
}

MapPart* MapScrollRectController::GetMapPart(int currentId) {
  // Dead handles go first, otherwise they would count as live sections and block a new one.
  std::erase_if(mMapParts, [](const engine::Handle<MapPart>& part) { return !part; });
  if (static_cast<int>(mMapParts.size()) < kMaxLiveParts) {
    engine::RectTransform* content = m_Content.get();
    if (!content) return nullptr;
    try {
      engine::GameObject* made = engine::TemplateLoader::Instantiate(world(), m_MapPartTemplate, content->gameObject());
      MapPart* part = made->GetComponent<MapPart>();
      if (!part) {
        engine::Log::Error("Map: the section template ", m_MapPartTemplate, " has no MapPart");
        // The object already hangs in the content, so it is destroyed rather than left there as a
        // child that LiveParts skips.
        world().Destroy(made);
        return nullptr;
      }
      mMapParts.emplace_back(part);
      return part;
    } catch (const std::exception& e) {
      engine::Log::Error("Map: no section from ", m_MapPartTemplate, ": ", e.what());
      return nullptr;
    }
  }
  // Moving from section 2 to 3 with 1, 2 and 3 live, id 4 is needed: section 1 is two away from 3
  // and is reused, while 2 and 3 stay.
  for (const auto& part : mMapParts)
    if (part && std::abs(part->m_PartId() - currentId) > 1) return part.get();
  return nullptr;
}

void MapScrollRectController::SortParts() {
  // Child order stops matching the ids once a section is reused: 1, 2, 3 becomes 4, 2, 3 and is
  // sorted to 2, 3, 4.
  std::vector<MapPart*> parts = LiveParts();
  std::sort(parts.begin(), parts.end(), [](MapPart* a, MapPart* b) { return a->m_PartId() < b->m_PartId(); });
  // At the front of the content, lower sections first: a higher section's lower edge lies over
  // the one below, and the avatar and the end picture stay above them all.
  for (int i = 0; i < static_cast<int>(parts.size()); ++i) parts[static_cast<std::size_t>(i)]->gameObject()->SetSiblingIndex(i);
}

engine::Routine MapScrollRectController::InitContentHeight() {
  co_await engine::NextFrame();
  // The last order, not the count: 100 levels give 99, so sections 0 to 3 may be placed. With no
  // levels it stays 0 and section 0 remains.
  const int last = std::max(MapLayer::LevelCount() - 1, 0);
  // The sections that can be placed follow the level count read now.
  m_PartCount = last / MapPart::MAP_PART_LEVELS_COUNT;
  const float height = LevelHeight(last) + kContentTopMargin;
  if (engine::RectTransform* content = m_Content.get()) content->SetSizeDelta({content->sizeDelta().x, height});
  mContentHeight = height;
  // Half a stride as a share of the height above bottomOffset: with ten strides of content it is
  // 0.05.
  scrollOffset = Stride() / (height - bottomOffset) * 0.5f;
}

engine::Routine MapScrollRectController::InitLimitValueDelay(int level) {
  co_await engine::NextFrame();
  // For a grade ending at count 46 this passes 49, whose node is order 48, three past the last
  // order 45.
  limitValue = GetEndEdgeValue(level + kNodesPastGrade);
  if (MapLayer* layer = m_MapLayer.get())
    if (engine::GameObject* end = layer->endImage.get())
      if (auto* rect = end->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, GetEndImagePositionY(level)});
}

float MapScrollRectController::GetEndEdgeValue(int levelId) const {
  const int total = MapLayer::LevelCount();
  int m = levelId;
  // Near the end of the map the limit stops three nodes past the last level: with 120 levels, 141
  // becomes 123.
  if (m - kNodesPastGrade > total) m = total + kNodesPastGrade;
  const float y = LevelHeight(m - 1);
  float nodeHeight = kDefaultNodeHeight;
  for (MapPart* part : LiveParts())
    if (!part->m_Levels.empty() && part->m_Levels.front())
      if (auto* rect = part->m_Levels.front()->gameObject()->GetComponent<engine::RectTransform>()) {
        nodeHeight = rect->rect().height;
        break;
      }
  const float screen = GetScreenRealHeight();
  const float span = ContentHeight() - screen;
  // At position p the view's top is at p × span + screen, solved here for the node's top edge.
  // With y 10000, node height 150, screen 1920 and span 20000 it gives 8155 / 20000, about 0.408.
  // Content no taller than the screen gives 1, which means no limit.
  return span > 0.f ? (y + nodeHeight * 0.5f - screen) / span : 1.f;
}

float MapScrollRectController::GetEndImagePositionY(int levelId) const {
  const int n = std::min(levelId, MapLayer::LevelCount());
  return LevelHeight(std::max(n - 1, 0)) + kEndImageAbove;
}

float MapScrollRectController::GetScreenRealHeight() {
  // Converted to float before dividing, as whole numbers would lose the fraction: 720 × 1600
  // pixels give 2400 units.
  return static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width()) * kReferenceWidth;
}

void MapScrollRectController::ChangeScrollRect(float value) {
  if (engine::ScrollRect* view = mMapScrollRect.get()) view->SetVerticalNormalizedPosition(value);
}

void MapScrollRectController::GoToLevel(int levelId, bool state) {
  engine::ScrollRect* view = mMapScrollRect.get();
  if (!view || levelId < 0) return;
  // Subtracting half the viewport puts the node in the middle instead of at the bottom edge. The
  // node height comes from the fixed table, so no live section is needed.
  const float y = bottomOffset + static_cast<float>(levelId / MapPart::MAP_PART_LEVELS_COUNT) * Stride() +
                  MapPart::MAP_PART_LEVEL_POSITION[static_cast<std::size_t>(levelId % MapPart::MAP_PART_LEVELS_COUNT)] -
                  mViewPortHeight * 0.5f;
  // Without scrollable distance the target is 0. The upper bound below is raised to at least 0
  // because std::clamp needs its bounds in order.
  const float span = ContentHeight() - mViewPortHeight;
  // A level near the bottom would ask for a place below the content's start: the view stops
  // at its bottom edge instead.
  const float target = std::clamp(span > 0.f ? y / span : 0.f, 0.f, std::max(limitValue, 0.f));
  const float before = view->verticalNormalizedPosition();
  // Stopped for both kinds of move, or an earlier animation would go on overwriting the new
  // position.
  engine::Tween::Stop(gameObject(), kGoToTween);
  if (state) {
    engine::Tween::Value(gameObject(), before, target, kGoToSeconds, [this](float v) { ChangeScrollRect(v); })
        .SetEase(engine::Ease::OutExpo)
        .SetName(kGoToTween);
  } else {
    // Leftover speed would carry the view away from the level just set.
    view->StopMovement();
    ChangeScrollRect(target);
  }
  if (GameConfig::debug_version)
    engine::Log::Info("Map: to level ", levelId, " at height ", y, " of ", ContentHeight(), ", view ", before, " -> ",
                      target);
}

}  // namespace bubble
