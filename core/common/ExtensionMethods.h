#pragma once
// Small helpers on containers.

#include <utility>

#include "engine/Random.h"

namespace bubble {

struct ExtensionMethods {
  /// Fisher-Yates from the end with the shared generator; lists of 0 or 1 elements draw nothing.
  template <class List>
  static void Shuffle(List& list) {
    auto n = static_cast<int>(list.size());
    while (n > 1) {
      int k = engine::Random::Shared().Range(0, n);
      --n;
      using std::swap;
      swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
  }
};

}  // namespace bubble
