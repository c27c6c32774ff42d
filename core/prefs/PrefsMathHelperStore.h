#pragma once
// The game's MathHelperStore: the shared formulas' stored values read and written through Prefs,
// so their writes reach the key listeners like every other write.

#include "core/common/MathHelperStore.h"

namespace bubble {

class PrefsMathHelperStore final : public MathHelperStore {
 public:
  /// The store the game passes to the formulas.
  static PrefsMathHelperStore& Shared();

  int GetInt(std::string_view key, int fallback) const override;
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view fallback) const override;
};

}  // namespace bubble
