#pragma once
// Lazy enumeration of every k-element combination of a list, in lexicographic order of positions.

#include <cstddef>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

namespace bubble {

class PermutationUtils {
 public:
  /// The combinations of one list; each enumeration (begin()) starts afresh and is independent.
  /// The sequence keeps its own copy of the list, taken when Combinations was called.
  template <class T>
  class CombinationSequence {
   public:
    class iterator {
     public:
      using value_type = std::vector<T>;
      using reference = std::vector<T>;
      using difference_type = std::ptrdiff_t;
      using iterator_concept = std::input_iterator_tag;
      using iterator_category = std::input_iterator_tag;

      /// The end of every enumeration.
      iterator() = default;

      /// A new array of the current combination's items, in increasing position order.
      std::vector<T> operator*() const {
        std::vector<T> items;
        items.reserve(indices_.size());
        for (std::size_t i : indices_) items.push_back((*list_)[i]);
        return items;
      }

      iterator& operator++() {
        Advance();
        return *this;
      }
      void operator++(int) { Advance(); }

      bool operator==(const iterator& other) const {
        if (done_ || other.done_) return done_ == other.done_;
        return list_ == other.list_ && indices_ == other.indices_;
      }

     private:
      friend class CombinationSequence;

      iterator(std::shared_ptr<const std::vector<T>> list, std::size_t setSize) : list_(std::move(list)) {
        if (setSize > list_->size()) return;
        indices_.resize(setSize);
        for (std::size_t i = 0; i < setSize; ++i) indices_[i] = i;
        done_ = false;
      }

      // Moves to the next position tuple: bump the rightmost index that still has room and
      // restart every index after it just behind it.
      void Advance() {
        if (done_) return;
        const std::size_t n = list_->size();
        const std::size_t k = indices_.size();
        std::size_t pos = k;
        while (pos > 0) {
          --pos;
          if (indices_[pos] < n - k + pos) {
            ++indices_[pos];
            for (std::size_t j = pos + 1; j < k; ++j) indices_[j] = indices_[j - 1] + 1;
            return;
          }
        }
        done_ = true;
        indices_.clear();
      }

      std::shared_ptr<const std::vector<T>> list_;
      std::vector<std::size_t> indices_;
      bool done_ = true;
    };

    /// A fresh enumeration from the first combination.
    iterator begin() const { return iterator(list_, setSize_); }
    iterator end() const { return iterator(); }

   private:
    friend class PermutationUtils;
    CombinationSequence(std::vector<T> list, std::size_t setSize)
        : list_(std::make_shared<const std::vector<T>>(std::move(list))), setSize_(setSize) {}

    std::shared_ptr<const std::vector<T>> list_;
    std::size_t setSize_;
  };

  /// Every `setSize`-element combination of `list`, computed only as it is enumerated.
  /// Throws std::invalid_argument at once when setSize is not above 0.
  template <class T>
  static CombinationSequence<T> Combinations(const std::vector<T>& list, int setSize) {
    if (setSize <= 0) throw std::invalid_argument("argSetSize Must be greater than 0");
    return CombinationSequence<T>(list, static_cast<std::size_t>(setSize));
  }
};

}  // namespace bubble
