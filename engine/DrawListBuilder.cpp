/*
 * Builds a frame in two phases. Visit walks the tree once, passing inherited alpha, clip and depth
 * down, and files what it finds as loose renderers, sorting groups and canvas batches. Emit then
 * sorts those as whole units and lets their contents draw into the list. Hit testing runs the same
 * two phases without a list, so its item order follows the drawing order.
 */
#include "engine/DrawListBuilder.h"

#include <algorithm>
#include <tuple>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Mask.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/SortingGroup.h"
#include "engine/World.h"

namespace engine {
namespace {

// Ordering of units and of renderers within a group. The z members are swapped between the two
// sides, so with equal layer and order z 5 sorts before z 2; seq, the visit number, settles the
// remaining ties in tree order.
struct SortKey {
  int layer = 0;
  int order = 0;
  float z = 0.f;
  int seq = 0;
  bool operator<(const SortKey& o) const {
    // Farther (greater z) first, as an orthographic camera looking down +z sees them.
    return std::tie(layer, order, o.z, seq) < std::tie(o.layer, o.order, z, o.seq);
  }
};

struct RendererEntry {
  Renderer* renderer;
  GameObject* object;
  SortKey key;
};

struct BatchEntry {
  DrawListBuilder::CanvasItem item;
  float alpha;
  bool hidden;  // the graphic of a mask that does not show it
};

struct Batch {
  Canvas* canvas;
  SortKey key;
  bool overlay;
  Affine2D toScreen;
  std::vector<BatchEntry> items;
};

struct Unit {
  enum class Kind { Renderer, Group, Batch } kind;
  int index;
  SortKey key;
};

struct Group {
  SortKey key;
  std::vector<RendererEntry> renderers;
};

// What an object inherits from its ancestors. It is passed by value, so changes reach descendants
// but not siblings. Batch and group are indexes, not pointers, because their vectors grow during
// the walk; -1 means none.
struct WalkState {
  int batch = -1;
  int group = -1;
  float alpha = 1.f;
  bool blocks = true;
  bool clipped = false;
  Rect clip;
  float z = 0.f;
};

// Rectangles that do not meet give size 0, never a negative one: x ranges 0..10 and 20..30 give x
// 20, width 0.
Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Storage of one walk, handed from frame to frame so that its lists keep their capacity.
struct Scratch {
  std::vector<RendererEntry> renderers;
  std::vector<Unit> world, overlay;
};

Scratch& Spare() {
  static Scratch spare;
  return spare;
}

class Walker {
 public:
  // Clearing the moved-in vectors drops last frame's entries but keeps their memory.
  Walker(const Affine2D& camera, Scratch scratch) : camera_(camera), renderers_(std::move(scratch.renderers)),
                                                    world_(std::move(scratch.world)), overlay_(std::move(scratch.overlay)) {
    renderers_.clear();
    world_.clear();
    overlay_.clear();
  }
  Scratch TakeScratch() { return {std::move(renderers_), std::move(world_), std::move(overlay_)}; }

  void Visit(GameObject* o, WalkState s) {
    // Returning here skips the whole subtree, not just this object.
    if (!o->activeInHierarchy() || o->IsDestroying()) return;
    int seq = seq_++;
    // Depth is the sum of z along the path from the root.
    s.z += o->z();
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      // The reset comes before this group's own values are applied: parent alpha 0.5 and own 0.8
      // give 0.8 here, not 0.4.
      if (g->ignoreParentGroups()) {
        s.alpha = 1.f;
        s.blocks = true;
      }
      s.alpha *= g->alpha();
      s.blocks = s.blocks && g->blocksRaycasts();
    }
    // A nested canvas that does not override sorting adds no batch; its graphics join the batch of
    // the canvas above. The inherited clip and alpha carry on into a new batch as well.
    if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled() && (c->isRootCanvas() || c->overrideSorting() || s.batch < 0)) {
      Canvas* root = c->rootCanvas();
      // The root canvas decides the mode. Overlay canvases use the identity matrix, so their world
      // coordinates are taken as screen pixels.
      bool overlay = root->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
      batches_.push_back({c, {c->sortingLayer(), c->sortingOrder(), s.z, seq}, overlay, overlay ? Affine2D{} : camera_, {}});
      s.batch = static_cast<int>(batches_.size()) - 1;
    }
    // Only the outermost enabled group on a path counts; renderers below a nested one still join
    // the outer group.
    if (SortingGroup* g = o->GetComponent<SortingGroup>(); g && g->enabled() && s.group < 0) {
      groups_.push_back({{g->sortingLayer(), g->sortingOrder(), s.z, seq}, {}});
      s.group = static_cast<int>(groups_.size()) - 1;
    }
    for (Renderer* r : o->GetComponents<Renderer>()) {
      if (!r->enabled()) continue;
      RendererEntry e{r, o, {r->sortingLayer(), r->sortingOrder(), s.z, seq}};
      if (s.group >= 0) groups_[static_cast<std::size_t>(s.group)].renderers.push_back(e);
      else renderers_.push_back(e);
    }
    Mask* mask = o->GetComponent<Mask>();
    if (mask && !mask->enabled()) mask = nullptr;
    // Graphics with no canvas above them are neither drawn nor listed.
    if (s.batch >= 0) {
      Batch& b = batches_[static_cast<std::size_t>(s.batch)];
      for (Graphic* g : o->GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        DrawListBuilder::CanvasItem item;
        item.graphic = g;
        item.canvas = b.canvas;
        item.index = static_cast<int>(b.items.size());
        item.toScreen = b.toScreen * o->WorldMatrix();
        item.clipped = s.clipped;
        item.clip = s.clip;
        item.blocksRaycasts = s.blocks;
        b.items.push_back({item, s.alpha, mask && !mask->showMaskGraphic()});
      }
      // The clip is narrowed after this object's own graphics were stored, so a mask clips its
      // descendants but not itself.
      if (mask)
        if (auto* rt = o->GetComponent<RectTransform>()) {
          auto corners = rt->GetWorldCorners();
          // Starts inside out so that the first corner sets both ends. A rotated mask therefore
          // clips to its upright bounding box.
          Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
          for (Vec2 p : corners) {
            Vec2 sp = b.toScreen.Apply(p);
            lo = {std::min(lo.x, sp.x), std::min(lo.y, sp.y)};
            hi = {std::max(hi.x, sp.x), std::max(hi.y, sp.y)};
          }
          Rect r{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
          s.clip = s.clipped ? Intersect(s.clip, r) : r;
          s.clipped = true;
        }
    }
    for (std::size_t i = 0; i < o->children().size(); ++i) Visit(o->children()[i].get(), s);
  }

  void Emit(DrawList* out, std::vector<DrawListBuilder::CanvasItem>* items) {
    std::vector<Unit>& world = world_;
    for (std::size_t i = 0; i < renderers_.size(); ++i) world.push_back({Unit::Kind::Renderer, static_cast<int>(i), renderers_[i].key});
    for (std::size_t i = 0; i < groups_.size(); ++i) world.push_back({Unit::Kind::Group, static_cast<int>(i), groups_[i].key});
    std::vector<Unit>& overlay = overlay_;
    for (std::size_t i = 0; i < batches_.size(); ++i)
      (batches_[i].overlay ? overlay : world).push_back({Unit::Kind::Batch, static_cast<int>(i), batches_[i].key});
    auto byKey = [](const Unit& a, const Unit& b) { return a.key < b.key; };
    // An object with both a renderer and a canvas has equal keys for them when layer and order
    // match; the stable sort then keeps the order of insertion: renderers, groups, batches.
    std::stable_sort(world.begin(), world.end(), byKey);
    std::stable_sort(overlay.begin(), overlay.end(), byKey);
    // Overlay units are appended after sorting, so they draw above the world whatever their layer.
    world.insert(world.end(), overlay.begin(), overlay.end());

    int drawPosition = 0;
    for (const Unit& u : world) {
      switch (u.kind) {
        case Unit::Kind::Renderer:
          EmitRenderer(out, renderers_[static_cast<std::size_t>(u.index)]);
          break;
        case Unit::Kind::Group: {
          auto& rs = groups_[static_cast<std::size_t>(u.index)].renderers;
          std::stable_sort(rs.begin(), rs.end(), [](const RendererEntry& a, const RendererEntry& b) { return a.key < b.key; });
          for (auto& r : rs) EmitRenderer(out, r);
          break;
        }
        case Unit::Kind::Batch: {
          Batch& b = batches_[static_cast<std::size_t>(u.index)];
          for (auto& e : b.items) {
            // Renderers and groups take positions too, so batch numbers can have gaps: a renderer
            // followed by two canvases gives batches 1 and 2.
            e.item.batch = drawPosition;
            if (out && !e.hidden) {
              DrawContext ctx{e.item.toScreen, b.toScreen, e.alpha, e.item.clipped, e.item.clip, e.item.graphic->gameObject()};
              e.item.graphic->EmitDraw(*out, ctx);
            }
            // The graphic of a hidden mask is not drawn but is still listed.
            if (items) items->push_back(e.item);
          }
          break;
        }
      }
      ++drawPosition;
    }
  }

 private:
  void EmitRenderer(DrawList* out, const RendererEntry& e) {
    if (!out) return;
    // Renderers take no canvas group alpha and no mask clip, even below a canvas.
    DrawContext ctx{camera_ * e.object->WorldMatrix(), camera_, 1.f, false, {}, e.object};
    e.renderer->EmitDraw(*out, ctx);
  }

  Affine2D camera_;
  int seq_ = 0;
  std::vector<RendererEntry> renderers_;
  std::vector<Unit> world_, overlay_;
  std::vector<Group> groups_;
  std::vector<Batch> batches_;
};

}  // namespace

void DrawListBuilder::Build(World& world, DrawList* out, std::vector<CanvasItem>* items) {
  // Layout must run before the walk, which reads world matrices and mask corners.
  Canvas::ForceUpdateCanvases(world);
  Camera* cam = Camera::main();
  if (out) {
    out->Clear();
    out->SetBackground(cam ? cam->backgroundColor() : Color::Black());
  }
  // The spare storage is moved out for the walk and put back at the end; without the return the
  // next frame would start with no capacity.
  Walker w(Camera::WorldToScreenMatrix(cam), std::move(Spare()));
  for (std::size_t i = 0; i < world.roots().size(); ++i) w.Visit(world.roots()[i].get(), {});
  w.Emit(out, items);
  Spare() = w.TakeScratch();
}

std::vector<DrawListBuilder::CanvasItem> DrawListBuilder::CollectCanvasItems(World& world) {
  std::vector<CanvasItem> items;
  // A null list skips clearing, background and drawing, and leaves only the items.
  Build(world, nullptr, &items);
  return items;
}

}  // namespace engine
