#pragma once
// The broad phase of the 2D physics: every registered collider's world shape, cached, and binned
// by its bounds in a uniform grid, so that a query visits only the cells it crosses instead of
// every collider. Owned by Physics2D; the exact shape tests stay with the queries.
//
// A cached shape is worked out again only after its object (or an ancestor) moved, turned or
// scaled, or the collider's own shape changed (Collider2D::ShapeChanged); the queries call
// Sync first, so they always see the colliders as they stand now. Colliders far larger than a
// cell, or placed where cells cannot be counted, are kept aside and offered to every query.
// Every entry carries its registration number, so callers can keep the order colliders were
// made in wherever results tie.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Shape2D.h"

namespace engine {

class Collider2D;

class ColliderGrid {
 public:
  struct Entry {
    Handle<Collider2D> collider;
    std::uint64_t seq = 0;  ///< registration order
    Shape2D shape;          ///< world shape as of the last Sync
  };

  ColliderGrid() = default;
  ~ColliderGrid();
  ColliderGrid(const ColliderGrid&) = delete;
  ColliderGrid& operator=(const ColliderGrid&) = delete;

  /// Registers a collider; it is binned on the next Sync.
  void Add(Collider2D* collider);
  /// Takes a collider out (its destructor calls this).
  void Remove(int slot);
  /// Notes that a collider's world shape changed.
  void MarkStale(int slot);
  /// Works out the stale shapes again and re-bins them.
  void Sync();

  const Entry& entry(int slot) const { return entries_[static_cast<std::size_t>(slot)]; }

  /// Calls fn(slot) once for each collider whose bounds may meet the box [lo, hi].
  template <class Fn>
  void ForEachInBox(Vec2 lo, Vec2 hi, Fn&& fn);
  /// Calls fn(slot) once for each collider that a circle of `radius` moving from `origin` along
  /// the unit `dir` for `distance` may meet, in stretches along the path: before each stretch
  /// `more(t)` is asked whether colliders first met beyond distance t are still wanted. Every
  /// collider met before t has been offered by then.
  template <class More, class Fn>
  void ForEachAlong(Vec2 origin, Vec2 dir, float distance, float radius, More&& more, Fn&& fn);

 private:
  struct CellBox {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool Contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    long long Count() const { return x1 < x0 || y1 < y0 ? 0 : (x1 - x0 + 1LL) * (y1 - y0 + 1LL); }
  };
  enum class Place { None, Binned, Aside };
  struct Slot {
    Place place = Place::None;
    bool inUse = false;
    bool stale = false;
    CellBox cells;
    int aside = -1;  // index in aside_
  };

  static std::int64_t Key(int x, int y) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
                                     static_cast<std::uint32_t>(y));
  }
  bool CellsOf(Vec2 lo, Vec2 hi, CellBox& out) const;
  void Bin(int slot);
  void Unbin(int slot);
  void Rebuild();
  template <class Fn>
  void Offer(int slot, Fn& fn);
  template <class Fn>
  void OfferCells(const CellBox& box, const CellBox* skip, Fn& fn);
  template <class Fn>
  void OfferAll(Fn& fn);

  std::vector<Entry> entries_;
  std::vector<Slot> slots_;
  std::vector<int> free_;
  std::vector<int> stale_;
  std::vector<int> aside_;
  std::unordered_map<std::int64_t, std::vector<int>> cells_;
  std::vector<std::uint32_t> stamps_;  // per slot: the query that offered it last
  std::uint32_t query_ = 0;
  std::uint64_t nextSeq_ = 0;
  float cell_ = 0.f;  // cell size in world units; 0 until the first build
  Vec2 lo_{1.f, 1.f}, hi_{0.f, 0.f};  // bounds of the binned colliders (empty when lo > hi)
  std::size_t live_ = 0;
};

// --- templates ---

namespace detail {
inline constexpr float kBroadMargin = 1e-3f;  // world units added around every box, against rounding
inline constexpr long long kMaxQueryCells = 4096;  // beyond this a query just visits every collider
}  // namespace detail

template <class Fn>
void ColliderGrid::Offer(int slot, Fn& fn) {
  auto& stamp = stamps_[static_cast<std::size_t>(slot)];
  if (stamp == query_ || !slots_[static_cast<std::size_t>(slot)].inUse) return;
  stamp = query_;
  fn(slot);
}

template <class Fn>
void ColliderGrid::OfferCells(const CellBox& box, const CellBox* skip, Fn& fn) {
  for (int x = box.x0; x <= box.x1; ++x)
    for (int y = box.y0; y <= box.y1; ++y) {
      if (skip && skip->Contains(x, y)) continue;
      auto it = cells_.find(Key(x, y));
      if (it == cells_.end()) continue;
      for (std::size_t i = 0; i < it->second.size(); ++i) Offer(it->second[i], fn);
    }
}

template <class Fn>
void ColliderGrid::OfferAll(Fn& fn) {
  for (std::size_t s = 0; s < slots_.size(); ++s) Offer(static_cast<int>(s), fn);
}

template <class Fn>
void ColliderGrid::ForEachInBox(Vec2 lo, Vec2 hi, Fn&& fn) {
  Sync();
  ++query_;
  for (std::size_t i = 0; i < aside_.size(); ++i) Offer(aside_[i], fn);
  const Vec2 m{detail::kBroadMargin, detail::kBroadMargin};
  CellBox box;
  if (!CellsOf(lo - m, hi + m, box) || box.Count() > detail::kMaxQueryCells) return OfferAll(fn);
  OfferCells(box, nullptr, fn);
}

template <class More, class Fn>
void ColliderGrid::ForEachAlong(Vec2 origin, Vec2 dir, float distance, float radius, More&& more, Fn&& fn) {
  Sync();
  ++query_;
  for (std::size_t i = 0; i < aside_.size(); ++i) Offer(aside_[i], fn);
  if (lo_.x > hi_.x || lo_.y > hi_.y) return;
  const float grow = radius + Shape2D::kContactSlop + detail::kBroadMargin;
  // The stretch of the path along which the swept circle can reach the binned colliders at all.
  float enter = 0.f, exit = distance;
  const float o[2] = {origin.x, origin.y}, d[2] = {dir.x, dir.y};
  const float lo[2] = {lo_.x - grow, lo_.y - grow}, hi[2] = {hi_.x + grow, hi_.y + grow};
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0.f) {
      if (o[axis] < lo[axis] || o[axis] > hi[axis]) return;
      continue;
    }
    float t0 = (lo[axis] - o[axis]) / d[axis], t1 = (hi[axis] - o[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
  }
  if (!(enter <= exit)) return;
  const double stretches = std::ceil((static_cast<double>(exit) - enter) / cell_) + 1.0;
  if (!(stretches <= static_cast<double>(detail::kMaxQueryCells))) {
    if (more(enter)) OfferAll(fn);
    return;
  }
  const Vec2 g{grow, grow};
  CellBox previous;
  for (int k = 0; k < static_cast<int>(stretches); ++k) {
    const float t0 = enter + static_cast<float>(k) * cell_;
    if (t0 > exit || !more(t0)) return;
    const float t1 = std::min(t0 + cell_, exit);
    const Vec2 a = origin + dir * t0, b = origin + dir * t1;
    const Vec2 boxLo{std::min(a.x, b.x), std::min(a.y, b.y)}, boxHi{std::max(a.x, b.x), std::max(a.y, b.y)};
    CellBox box;
    if (!CellsOf(boxLo - g, boxHi + g, box) || box.Count() > detail::kMaxQueryCells) return OfferAll(fn);
    OfferCells(box, k > 0 ? &previous : nullptr, fn);
    previous = box;
  }
}

}  // namespace engine
