/*
 * Sorts colliders into square cells by their world bounds. Add and MarkStale only queue a slot;
 * Sync later reads the queued shapes and moves them between cells, or re-bins everything when many
 * are stale. A slot indexes slots_, entries_ and stamps_ alike and is reused after Remove, so the
 * three must grow together. Cells reflect the latest shapes only after a Sync.
 */
#include "engine/ColliderGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/Collider2D.h"

namespace engine {
namespace {
constexpr long long kMaxCellsPerEntry = 64;  // a collider spanning more cells is kept aside
// Keeps cell indices well inside int, so the casts in CellsOf cannot overflow.
constexpr double kMaxCellIndex = 1 << 30;
constexpr float kMinCell = 1e-3f;            // world units
constexpr std::size_t kRebuildAbove = 8;     // stale colliders beyond half of them plus this: re-bin all
}  // namespace

ColliderGrid::~ColliderGrid() {
  // Colliders that outlive the grid must not reach back into it from ShapeChanged or their
  // destructor.
  for (std::size_t s = 0; s < slots_.size(); ++s)
    if (slots_[s].inUse)
      if (Collider2D* c = entries_[s].collider.get()) c->grid_ = nullptr;
}

void ColliderGrid::Add(Collider2D* collider) {
  int slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<int>(slots_.size());
    slots_.emplace_back();
    entries_.emplace_back();
    stamps_.push_back(0);
  }
  const auto s = static_cast<std::size_t>(slot);
  entries_[s] = Entry{Handle<Collider2D>(collider), nextSeq_++, {}};
  slots_[s] = Slot{};
  slots_[s].inUse = true;
  slots_[s].stale = true;
  // The collider is in no cell yet; the next Sync reads its shape and bins it.
  stale_.push_back(slot);
  collider->grid_ = this;
  collider->gridSlot_ = slot;
  ++live_;
}

void ColliderGrid::Remove(int slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= slots_.size() || !slots_[static_cast<std::size_t>(slot)].inUse) return;
  Unbin(slot);
  const auto s = static_cast<std::size_t>(slot);
  slots_[s] = Slot{};
  entries_[s] = Entry{};
  free_.push_back(slot);
  --live_;
}

void ColliderGrid::MarkStale(int slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= slots_.size()) return;
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  // The flag keeps a slot from being queued again however often its collider moves before a Sync.
  if (!s.inUse || s.stale) return;
  s.stale = true;
  stale_.push_back(slot);
}

bool ColliderGrid::CellsOf(Vec2 lo, Vec2 hi, CellBox& out) const {
  const double c = cell_;
  // Rounds down so that cells stay equally wide across zero: with cells of 2, x = -0.5 falls in
  // cell -1.
  const double x0 = std::floor(lo.x / c), y0 = std::floor(lo.y / c), x1 = std::floor(hi.x / c), y1 = std::floor(hi.y / c);
  for (double v : {x0, y0, x1, y1})
    if (!(std::fabs(v) < kMaxCellIndex)) return false;  // NaN included
  out = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
  return true;
}

void ColliderGrid::Bin(int slot) {
  const auto s = static_cast<std::size_t>(slot);
  const Shape2D& shape = entries_[s].shape;
  const float r = shape.boundsRadius() + detail::kBroadMargin;
  const Vec2 lo = shape.boundsCenter() - Vec2{r, r}, hi = shape.boundsCenter() + Vec2{r, r};
  Slot& place = slots_[s];
  CellBox box;
  // Bounds that are not finite, lie too far out or cover too many cells go to a separate list,
  // which saves filling a great many cells for one collider.
  if (!CellsOf(lo, hi, box) || box.Count() > kMaxCellsPerEntry) {
    place.place = Place::Aside;
    place.aside = static_cast<int>(aside_.size());
    aside_.push_back(slot);
    return;
  }
  place.place = Place::Binned;
  place.cells = box;
  for (int x = box.x0; x <= box.x1; ++x)
    for (int y = box.y0; y <= box.y1; ++y) cells_[Key(x, y)].push_back(slot);
  // lo_ above hi_ means that nothing is binned yet, as Rebuild leaves it. Afterwards the bounds
  // only grow until the next Rebuild; Unbin does not shrink them.
  if (lo_.x > hi_.x) {
    lo_ = lo;
    hi_ = hi;
  } else {
    lo_ = {std::min(lo_.x, lo.x), std::min(lo_.y, lo.y)};
    hi_ = {std::max(hi_.x, hi.x), std::max(hi_.y, hi.y)};
  }
}

void ColliderGrid::Unbin(int slot) {
  Slot& place = slots_[static_cast<std::size_t>(slot)];
  if (place.place == Place::Aside) {
    // Fills the gap with the last slot, whose stored index must follow it or its own removal would
    // hit the wrong element.
    const int last = aside_.back();
    aside_[static_cast<std::size_t>(place.aside)] = last;
    slots_[static_cast<std::size_t>(last)].aside = place.aside;
    aside_.pop_back();
  } else if (place.place == Place::Binned) {
    // Uses the cells recorded by Bin, since Sync has already replaced the shape by the time it
    // calls this.
    const CellBox& box = place.cells;
    for (int x = box.x0; x <= box.x1; ++x)
      for (int y = box.y0; y <= box.y1; ++y) {
        auto it = cells_.find(Key(x, y));
        if (it == cells_.end()) continue;
        auto& list = it->second;
        if (auto at = std::find(list.begin(), list.end(), slot); at != list.end()) {
          *at = list.back();
          list.pop_back();
        }
        if (list.empty()) cells_.erase(it);
      }
  }
  place.place = Place::None;
  place.aside = -1;
}

void ColliderGrid::Sync() {
  if (stale_.empty()) return;
  // With 20 live colliders, up to 18 stale ones (20 / 2 + 8) are moved singly and 19 cause a
  // rebuild. A cell size of 0 or less has not been chosen yet.
  if (cell_ <= 0.f || stale_.size() > live_ / 2 + kRebuildAbove) return Rebuild();
  for (int slot : stale_) {
    const auto s = static_cast<std::size_t>(slot);
    // A slot removed and reused between two Syncs can be queued twice; the first pass clears its
    // flag and the second skips it.
    if (!slots_[s].inUse || !slots_[s].stale) continue;
    slots_[s].stale = false;
    Collider2D* c = entries_[s].collider.get();
    if (!c) continue;
    entries_[s].shape = c->WorldShape();
    Unbin(slot);
    Bin(slot);
  }
  stale_.clear();
}

void ColliderGrid::Rebuild() {
  std::vector<float> sizes;
  for (std::size_t s = 0; s < slots_.size(); ++s) {
    if (!slots_[s].inUse) continue;
    if (slots_[s].stale)
      if (Collider2D* c = entries_[s].collider.get()) entries_[s].shape = c->WorldShape();
    slots_[s].stale = false;
    const float d = 2.f * entries_[s].shape.boundsRadius();
    if (std::isfinite(d)) sizes.push_back(d);
  }
  stale_.clear();
  // A cell about the size of a typical collider: each one then lies in a few cells.
  if (!sizes.empty()) {
    // Takes the median, so a few huge colliders do not stretch the cells: diameters 1, 1, 2 and 9
    // give 2. Only the middle element needs its sorted place.
    std::nth_element(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2), sizes.end());
    cell_ = std::max(sizes[sizes.size() / 2], kMinCell);
  } else if (cell_ <= 0.f) {
    cell_ = 1.f;
  }
  cells_.clear();
  aside_.clear();
  lo_ = {1.f, 1.f};
  hi_ = {0.f, 0.f};
  for (std::size_t s = 0; s < slots_.size(); ++s) {
    if (!slots_[s].inUse) continue;
    // The lists were emptied above, so the old place is simply forgotten; Unbin would look for the
    // slot in them.
    slots_[s].place = Place::None;
    Bin(static_cast<int>(s));
  }
}

}  // namespace engine
