#pragma once
// The game's MathHelperStore: the shared formulas' stored values read and written through Prefs,
// so their writes reach the key listeners like every other write. Its version is the settings'
// change count (SettingsStore::ChangeCount), so what the formulas read holds until a stored value
// changes: a landing's drop praise then touches neither Prefs nor the settings.

#include <cstdint>
#include <string_view>

#include "core/common/MathHelperStore.h"
#include "engine/SettingsStore.h"

namespace bubble {

class PrefsMathHelperStore final : public MathHelperStore {
 public:
  /// The store the game passes to the formulas.
  static PrefsMathHelperStore& Shared() { return shared_; }

  int GetInt(std::string_view key, int fallback) const override;
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view fallback) const override;
  // Inline, so that a formula inlined where this store is passed reads the count directly.
  std::uint64_t Version() const override { return engine::SettingsStore::ChangeCount(); }

 private:
  static PrefsMathHelperStore shared_;
};

inline PrefsMathHelperStore PrefsMathHelperStore::shared_;

}  // namespace bubble
