#pragma once
// The Christmas map's nodes: one fixed section of the event's 30 levels (orders 20000..20029),
// bound once when the map's object starts, without starting an avatar walk.
//
// A component on the Christmas map's content; its nodes (MapPartLevel) are gathered in child
// order. Main thread only.

#include <array>
#include <vector>

#include "core/levels/LevelOrders.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace bubble {

class MapPartLevel;

class MapChristmasPart : public engine::Component {
 public:
  /// Height of node i on the Christmas map, from the content's node line.
  static constexpr std::array<float, LevelOrders::kChristmasLevels> LEVEL_POSITION{
      -376.f, -391.f, -312.f, -111.f, 87.f,   146.f,  227.f,  487.f,  621.f,  729.f,  955.f,  1111.f, 1217.f, 1380.f, 1608.f,
      1760.f, 1829.f, 2035.f, 2169.f, 2324.f, 2642.f, 2830.f, 2970.f, 3216.f, 3510.f, 3644.f, 3734.f, 3929.f, 4157.f, 4230.f};

  std::vector<engine::Handle<MapPartLevel>> m_Levels;

  /// Binds node i to order 20000 + i; a pending avatar walk stays pending, not started.
  void Start() override;
};

}  // namespace bubble
