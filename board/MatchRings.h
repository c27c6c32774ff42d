#pragma once
// The bubbles a colour match takes, ring by ring outward from the shot, in one list: ring i is
// the stretch of that list between the ends of rings i - 1 and i. Two blocks for any number of
// rings, where a list per ring would make one each.
//
// Ownership: holds handles only; a bubble deleted since the match reads null through its handle.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Object.h"

namespace bubble {

class Bubble;

class MatchRings {
 public:
  using Ring = std::span<const engine::Handle<Bubble>>;

  MatchRings() = default;
  /// The rings of a list per ring, in their order (empty rings included).
  explicit MatchRings(const std::vector<std::vector<engine::Handle<Bubble>>>& rings);

  /// The number of rings; a ring emptied by EraseIf still counts.
  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  /// Ring i, nearest the shot first.
  Ring operator[](std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return Ring(bubbles_.data() + begin, ends_[i] - begin);
  }
  /// Every ring's bubbles in ring order.
  Ring all() const { return bubbles_; }

  /// Makes room for `bubbles` bubbles in `rings` rings.
  void Reserve(std::size_t bubbles, std::size_t rings) {
    bubbles_.reserve(bubbles);
    ends_.reserve(rings);
  }
  /// Adds a bubble to the ring being built.
  void Add(engine::Handle<Bubble> bubble) { bubbles_.push_back(bubble); }
  /// Closes the ring being built; the next Add starts the ring after it.
  void EndRing() { ends_.push_back(static_cast<std::uint32_t>(bubbles_.size())); }

  /// Takes the bubbles `drop` holds for out of their rings, keeping every ring and the order.
  template <class Pred>
  void EraseIf(Pred drop) {
    std::size_t kept = 0, begin = 0;
    for (std::uint32_t& end : ends_) {
      for (std::size_t i = begin; i < end; ++i)
        if (!drop(bubbles_[i])) bubbles_[kept++] = bubbles_[i];
      begin = end;
      end = static_cast<std::uint32_t>(kept);
    }
    bubbles_.resize(kept);
  }

  /// Iteration over the rings, as spans.
  class Iterator {
   public:
    using value_type = Ring;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    Iterator(const MatchRings* rings, std::size_t i) : rings_(rings), i_(i) {}
    Ring operator*() const { return (*rings_)[i_]; }
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++i_;
      return before;
    }
    bool operator==(const Iterator& other) const { return i_ == other.i_; }

   private:
    const MatchRings* rings_ = nullptr;
    std::size_t i_ = 0;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

  friend bool operator==(const MatchRings& a, const MatchRings& b) {
    return a.ends_ == b.ends_ && a.bubbles_ == b.bubbles_;
  }

 private:
  std::vector<engine::Handle<Bubble>> bubbles_;
  std::vector<std::uint32_t> ends_;  // where each ring ends in bubbles_
};

}  // namespace bubble
