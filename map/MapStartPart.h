#pragma once
// The start section that a map may show below its first section: five nodes bound to the first
// five orders of the map shown (10000 + i on the challenge map).
//
// A component on the root of its template; its nodes are gathered in child order when it
// starts. Main thread only.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace bubble {

class MapPartLevel;
class MapPartGarniture;

class MapStartPart : public engine::Component {
 public:
  static constexpr float MAP_PART_HEIGHT = 965.f;
  static constexpr int MAP_PART_LEVELS_COUNT = 5;

  std::vector<engine::Handle<MapPartLevel>> m_Levels;
  std::vector<engine::Handle<MapPartGarniture>> m_Garniture;

  void Start() override;
};

}  // namespace bubble
