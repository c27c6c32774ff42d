#pragma once
// What the shared formulas read and write of the stored settings. The settings wrapper provides
// the game's implementation; tests provide a map.

#include <cstdint>
#include <string>
#include <string_view>

namespace bubble {

class MathHelperStore {
 public:
  virtual ~MathHelperStore() = default;

  /// The stored int under the key, or `fallback` when there is none.
  virtual int GetInt(std::string_view key, int fallback) const = 0;
  /// Stores the int now; the key's change listeners run inside the call.
  virtual void SetInt(std::string_view key, int value) = 0;
  /// The stored text under the key, or `fallback` when there is none.
  virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
  /// A number that moves on every change to any stored value, by whatever path, or 0 for a store
  /// that cannot tell. While it stands still, what was read from the store still holds.
  virtual std::uint64_t Version() const { return 0; }

 private:
  friend class MathHelper;
  // The current level's drop record as MathHelper last read it, and the Version() it read it at
  // (0: not kept). Kept next to the store's own first bytes, which a landing touches anyway.
  std::uint64_t recordReadAt_ = 0;
  int record_ = 0;
};

}  // namespace bubble
