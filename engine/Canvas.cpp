#include "engine/Canvas.h"

#include <cmath>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/World.h"

namespace engine {

void Canvas::Awake() {
  if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
  if (isRootCanvas()) FitToScreen();
}

void Canvas::SetReferenceResolution(Vec2 r) {
  if (!(r.x > 0 && r.y > 0)) {
    Log::Error("Canvas reference resolution must be positive");
    return;
  }
  reference_ = r;
}

bool Canvas::isRootCanvas() const {
  GameObject* p = gameObject()->parent();
  return !p || !p->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
  Canvas* c = this;
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (auto* pc = p->GetComponent<Canvas>()) c = pc;
  return c;
}

Canvas* Canvas::sortingCanvas() {
  if (overrideSorting_ || isRootCanvas()) return this;
  return gameObject()->parent()->GetComponentInParent<Canvas>()->sortingCanvas();
}

int Canvas::effectiveSortingOrder() { return sortingCanvas()->sortingOrder_; }
int Canvas::effectiveSortingLayer() { return sortingCanvas()->sortingLayer_; }
bool Canvas::isOverlay() { return rootCanvas()->renderMode_ == RenderMode::ScreenSpaceOverlay; }

float Canvas::scaleFactor() const {
  if (renderMode_ == RenderMode::WorldSpace) return 1.f;
  float w = std::log2(static_cast<float>(Screen::width()) / reference_.x);
  float h = std::log2(static_cast<float>(Screen::height()) / reference_.y);
  return std::exp2(w + (h - w) * match_);
}

Vec2 Canvas::ScreenToCanvasWorld(Vec2 screen) {
  if (rootCanvas()->renderMode_ == RenderMode::ScreenSpaceOverlay) return screen;
  return Camera::WorldToScreenMatrix(Camera::main()).Inverse().Apply(screen);
}

Vec2 Canvas::CanvasWorldToScreen(Vec2 world) {
  if (rootCanvas()->renderMode_ == RenderMode::ScreenSpaceOverlay) return world;
  return Camera::WorldToScreenMatrix(Camera::main()).Apply(world);
}

void Canvas::FitToScreen() {
  if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
  auto* rt = gameObject()->GetComponent<RectTransform>();
  if (!rt) return;
  float s = scaleFactor();
  Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  Vec2 centre = screen * 0.5f;
  float worldScale = s;
  if (renderMode_ == RenderMode::ScreenSpaceCamera) {
    // Canvas units to world units: through screen pixels and the camera's pixels per unit.
    Affine2D toWorld = Camera::WorldToScreenMatrix(Camera::main()).Inverse();
    centre = toWorld.Apply(centre);
    worldScale = s * toWorld.a;
  }
  if (!(gameObject()->localScale() == Vec2{worldScale, worldScale})) gameObject()->SetLocalScale({worldScale, worldScale});
  gameObject()->SetLocalRotation(0.f);
  // A root rectangle has no parent rectangle: its size delta is its size, its anchored
  // position its place.
  if (!(rt->pivot() == Vec2{0.5f, 0.5f})) rt->SetPivot({0.5f, 0.5f});
  if (!(rt->sizeDelta() == screen / s)) rt->SetSizeDelta(screen / s);
  if (!(rt->anchoredPosition() == centre)) rt->SetAnchoredPosition(centre);
}

namespace {
void LayoutTree(GameObject* o) {
  if (!o->activeInHierarchy()) return;
  if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) c->FitToScreen();
  if (auto* rt = o->GetComponent<RectTransform>()) rt->Apply();
  for (LayoutGroup* g : o->GetComponents<LayoutGroup>())
    if (g->enabled()) g->SetLayout();
  for (std::size_t i = 0; i < o->children().size(); ++i) LayoutTree(o->children()[i].get());
}

constexpr ComponentRoles::Bits kLayoutRoles =
    ComponentRoles::kCanvas | ComponentRoles::kRectTransform | ComponentRoles::kLayoutGroup;

// The topmost objects with a canvas, a rectangle or a layout group, in tree order: the layout
// pass starts from them and never walks the rest of the world (the board's bubbles, effects).
void CollectLayoutRoots(GameObject* o, std::vector<Handle<GameObject>>& out) {
  if (o->componentRoles() & kLayoutRoles) {
    out.emplace_back(o);
    return;
  }
  for (auto& child : o->children()) CollectLayoutRoots(child.get(), out);
}

struct LayoutRoots {
  const World* world = nullptr;
  std::uint64_t version = 0;
  std::vector<Handle<GameObject>> roots;
};
}  // namespace

void Canvas::ForceUpdateCanvases(World& world) {
  // Found again only when the tree changed shape (components being added included).
  static LayoutRoots cache;
  if (cache.world != &world || cache.version != world.treeVersion()) {
    cache.world = &world;
    cache.version = world.treeVersion();
    cache.roots.clear();
    for (auto& root : world.roots()) CollectLayoutRoots(root.get(), cache.roots);
  }
  // Layout hooks may reshape the tree (and so the cache) while the pass runs.
  const std::vector<Handle<GameObject>> roots = cache.roots;
  for (const auto& h : roots)
    if (GameObject* o = h.get()) LayoutTree(o);
}

}  // namespace engine
