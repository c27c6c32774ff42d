#pragma once
// What the shared formulas read and write of the stored settings. The settings wrapper provides
// the game's implementation; tests provide a map.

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
};

}  // namespace bubble
