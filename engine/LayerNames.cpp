/*
 * Holds 32 names in one table indexed by layer number. Lookups in both directions read that table,
 * and Mask resolves each name through NameToLayer before setting its bit.
 */
#include "engine/LayerNames.h"

#include <array>

#include "engine/Log.h"

namespace engine {
namespace {
std::array<std::string, LayerNames::kLayerCount>& Names() {
  // Only element 0 gets a name here; the rest start as empty strings, which stand for unnamed
  // layers.
  static std::array<std::string, LayerNames::kLayerCount> names{"Default"};
  return names;
}
}  // namespace

void LayerNames::Define(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Error("Layer ", layer, " is out of range for ", name);
    return;
  }
  Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerNames::NameToLayer(std::string_view name) {
  // An empty query would otherwise match the first unnamed layer. When two layers share a name,
  // the loop below returns the lower one.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (Names()[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string LayerNames::LayerToName(int layer) {
  return layer >= 0 && layer < kLayerCount ? Names()[static_cast<std::size_t>(layer)] : std::string{};
}

std::uint32_t LayerNames::Mask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (auto name : names) {
    int layer = NameToLayer(name);
    if (layer < 0)
      Log::Error("Unknown layer ", name, " in a layer mask");
    else
      mask |= Bit(layer);
  }
  return mask;
}

void LayerNames::Reset() {
  Names() = {};
  Names()[0] = "Default";
}

}  // namespace engine
