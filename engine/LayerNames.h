#pragma once
// Names of the 32 object layers ("Bubbles", "Bounds"), for physics layer masks. Process-wide;
// the game defines its names at start-up, before any query names them.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerNames {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kDefault = 0;

  /// Names a layer (0..31); takes effect at once. Layer 0 is "Default" until renamed.
  static void Define(int layer, std::string name);
  /// The layer of a name; -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  /// The name of a layer; empty when it has none.
  static std::string LayerToName(int layer);
  /// The mask with the bits of the named layers; unknown names are logged and left out.
  static std::uint32_t Mask(std::initializer_list<std::string_view> names);
  /// The bit of one layer (0 for a layer out of range).
  static constexpr std::uint32_t Bit(int layer) {
    return layer >= 0 && layer < kLayerCount ? (1u << static_cast<unsigned>(layer)) : 0u;
  }
  /// Forgets every name but "Default" (tests).
  static void Reset();
};

}  // namespace engine
