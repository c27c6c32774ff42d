/*
 * Reads the decoration list from JSON and turns a section and slot into a position in it. Both
 * keys are optional, and a missing one keeps its default.
 */
#include "map/MapPartGarnituresManifest.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace bubble {

MapPartGarnituresManifest MapPartGarnituresManifest::Load(std::string_view path) {
  MapPartGarnituresManifest manifest;
  engine::Resources& resources = engine::Resources::Shared();
  if (!resources.TextExists(path)) return manifest;
  try {
    const nlohmann::json& json = resources.LoadJson(path);
    if (auto count = json.find("perMapPartGarnituresCount"); count != json.end()) {
      // Checked as long long before the narrowing to int below; the throw ends in this function's
      // own catch.
      if (!count->is_number_integer() || count->get<long long>() < 1 || count->get<long long>() > 1000)
        throw std::runtime_error("perMapPartGarnituresCount is not a whole number from 1 to 1000");
      manifest.perMapPartGarnituresCount = count->get<int>();
    }
    if (auto list = json.find("garnituresList"); list != json.end()) {
      if (!list->is_array()) throw std::runtime_error("garnituresList is not a list");
      // An entry that is not a string becomes an empty one instead of being skipped, since
      // skipping would shift every later slot.
      for (const auto& entry : *list) manifest.garnituresList.push_back(entry.is_string() ? entry.get<std::string>() : "");
    }
  } catch (const std::exception& e) {
    engine::Log::Error("Map decorations ", path, " not read: ", e.what());
    // A fresh manifest, so nothing read before the error survives.
    return MapPartGarnituresManifest{};
  }
  return manifest;
}

std::string MapPartGarnituresManifest::TemplateAt(int partId, int garnitureId) const {
  if (partId < 0 || garnitureId < 0) return {};
  // With 15 slots per section, section 2 and slot 3 give 2 × 15 + 3 = 33.
  const long long index = static_cast<long long>(garnitureId) + static_cast<long long>(partId) * perMapPartGarnituresCount;
  if (index >= static_cast<long long>(garnituresList.size())) return {};
  return garnituresList[static_cast<std::size_t>(index)];
}

}  // namespace bubble
