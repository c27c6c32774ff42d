#pragma once
// The game's MathHelperStore: the shared formulas' stored values read and written through Prefs,
// so their writes reach the key listeners like every other write.
//
// The drop praise reads the same two values on every landing (the current level and its drop
// record), so the last integers read are kept and answered again until a stored value changes
// (SettingsStore::ChangeCount): a landing then touches neither Prefs nor the store.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/common/MathHelperStore.h"

namespace bubble {

class PrefsMathHelperStore final : public MathHelperStore {
 public:
  /// The store the game passes to the formulas.
  static PrefsMathHelperStore& Shared() { return shared_; }

  int GetInt(std::string_view key, int fallback) const override;
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view fallback) const override;

 private:
  // One integer read, as the store answered it while the change count read `changeCount`.
  struct KeptInt {
    std::uint64_t changeCount = 0;  // 0: nothing kept
    std::array<char, 32> key{};     // longer keys are not kept
    std::uint8_t keyLength = 0;
    int fallback = 0;
    int value = 0;
    bool Answers(std::string_view k, int f, std::uint64_t now) const {
      return changeCount == now && fallback == f && std::string_view(key.data(), keyLength) == k;
    }
  };
  mutable std::array<KeptInt, 2> kept_{};
  mutable std::size_t nextKept_ = 0;

  static PrefsMathHelperStore shared_;
};

inline PrefsMathHelperStore PrefsMathHelperStore::shared_;

}  // namespace bubble
