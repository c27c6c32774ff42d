#pragma once
// The challenge map's nodes: one fixed section of the 15 levels of a challenge edition (orders
// 10000..10014), bound once when the map's object starts; they never move or re-bind.
//
// A component on the challenge map's content; its nodes (MapPartLevel) are gathered in child
// order. Main thread only.

#include <array>
#include <vector>

#include "core/levels/LevelOrders.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace bubble {

class MapPartLevel;

class MapChallengePart : public engine::Component {
 public:
  /// Height of node i on the challenge map, from the content's node line.
  static constexpr std::array<float, LevelOrders::kChallengeLevels> LEVEL_POSITION{
      -113.f, -32.f, 161.f, 400.f, 494.f, 615.f, 837.f, 907.f, 949.f, 1115.f, 1253.f, 1265.f, 1372.f, 1595.f, 1725.f};

  std::vector<engine::Handle<MapPartLevel>> m_Levels;

  /// Binds node i to order 10000 + i.
  void Start() override;
};

}  // namespace bubble
