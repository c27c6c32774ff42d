#pragma once
// Which decoration each slot of each world-map section shows: a list of object templates
// indexed section × perMapPartGarnituresCount + slot, read from "Configs/map/garniture_manifest":
//
//   { "perMapPartGarnituresCount": 15,
//     "garnituresList": ["Layers/Prefab/Map/Garnitures/Tree", "", ...] }
//
// An empty entry leaves its slot bare. A plain value; Load never throws.

#include <string>
#include <string_view>
#include <vector>

namespace bubble {

class MapPartGarnituresManifest {
 public:
  static constexpr int kDefaultPerMapPartGarnituresCount = 15;

  int perMapPartGarnituresCount = kDefaultPerMapPartGarnituresCount;
  std::vector<std::string> garnituresList;

  /// The manifest at a resource path; a missing resource gives the default manifest (15 slots,
  /// no list), a malformed one the same with the error logged.
  static MapPartGarnituresManifest Load(std::string_view path);
  /// The template of a slot, or empty for an index outside the list or an empty entry.
  std::string TemplateAt(int partId, int garnitureId) const;
};

}  // namespace bubble
