#pragma once
// A map that enumerates its entries in the order they were added and finds them by key in constant
// time; the row maps of the design tables and the maps built from them.
//
// A look-up by a missing key throws std::out_of_range naming the map and the key; adding a key that
// is present already throws DuplicateKeyError. Entries are never removed one by one, so the order
// of enumeration is always the order of the first adds.

#include <cstddef>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/tables/DuplicateKeyError.h"

namespace bubble {

template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using const_iterator = typename std::vector<value_type>::const_iterator;
  using iterator = typename std::vector<value_type>::iterator;

  /// `name` labels the map in error messages ("Data_Level", "Data_Level.levelDifficulty").
  explicit OrderedMap(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    entries_.clear();
    index_.clear();
  }

  bool contains(const K& key) const { return index_.count(key) != 0; }

  /// The value of a key; throws std::out_of_range naming the map and the key when it is missing.
  const V& at(const K& key) const { return entries_[IndexOf(key)].second; }
  V& at(const K& key) { return entries_[IndexOf(key)].second; }

  /// The value of a key, or null when it is missing. The pointer lasts until the next add or clear.
  const V* find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }

  /// Adds an entry at the end; throws DuplicateKeyError when the key is present already.
  void Add(K key, V value) {
    if (contains(key)) throw DuplicateKeyError(Describe("already holds key", key));
    Append(std::move(key), std::move(value));
  }

  /// Adds an entry unless the key is present; returns whether it was added.
  bool TryAdd(K key, V value) {
    if (contains(key)) return false;
    Append(std::move(key), std::move(value));
    return true;
  }

  /// Replaces the value of a present key in place, or adds the entry at the end.
  void Set(K key, V value) {
    if (auto it = index_.find(key); it != index_.end()) {
      entries_[it->second].second = std::move(value);
      return;
    }
    Append(std::move(key), std::move(value));
  }

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }

 private:
  std::size_t IndexOf(const K& key) const {
    auto it = index_.find(key);
    if (it == index_.end()) throw std::out_of_range(Describe("has no key", key));
    return it->second;
  }

  void Append(K key, V value) {
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), std::move(value));
  }

  std::string Describe(const char* what, const K& key) const {
    std::ostringstream out;
    out << (name_.empty() ? std::string("map") : name_) << ' ' << what << ' ' << key;
    return out.str();
  }

  std::string name_;
  std::vector<value_type> entries_;
  std::unordered_map<K, std::size_t> index_;
};

}  // namespace bubble
