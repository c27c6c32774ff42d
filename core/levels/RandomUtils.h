#pragma once
// Drawing without replacement from a list used as a bag, with the shared random generator.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Random.h"

namespace bubble {

class RandomUtils {
 public:
  /// A new bag holding the items in order.
  template <class T>
  static std::vector<T> CreateStack(const std::vector<T>& items) {
    return items;
  }

  /// A new empty bag with room for `size` items (a negative size reserves nothing).
  template <class T>
  static std::vector<T> CreateStack(int size) {
    std::vector<T> stack;
    if (size > 0) stack.reserve(static_cast<std::size_t>(size));
    return stack;
  }

  /// Draws one item uniformly and removes it; the last item takes its place.
  /// Throws std::out_of_range on an empty bag: callers check that something is left.
  template <class T>
  static T RandomDrawFromStack(std::vector<T>& stack) {
    if (stack.empty()) throw std::out_of_range("RandomDrawFromStack: the bag is empty");
    const int index = engine::Random::Shared().Range(0, static_cast<int>(stack.size()));
    T drawn = stack[static_cast<std::size_t>(index)];
    RemoveFromStack(index, stack);
    return drawn;
  }

  /// Removes the item at `index` in constant time: the last item moves into its place.
  /// Throws std::out_of_range for an index outside the bag.
  template <class T>
  static void RemoveFromStack(int index, std::vector<T>& stack) {
    if (index < 0 || static_cast<std::size_t>(index) >= stack.size()) {
      throw std::out_of_range("RemoveFromStack: index " + std::to_string(index) + " outside a bag of " +
                              std::to_string(stack.size()));
    }
    const auto i = static_cast<std::size_t>(index);
    if (i + 1 != stack.size()) stack[i] = std::move(stack.back());
    stack.pop_back();
  }
};

}  // namespace bubble
