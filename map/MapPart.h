#pragma once
// One section of the world map: a stretch of 31 level nodes on a winding path with its
// decoration slots. The map keeps at most three sections and moves the one farthest from the
// view to the place newly needed; setting the section's id binds its nodes to the levels of that
// stretch (id × 31 + i) and its slots to that section's decorations.
//
// A component on the root of the section template, whose nodes (MapPartLevel, hidden ones
// included) and slots (MapPartGarniture) are gathered in child order at each refresh. Main
// thread only.

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace bubble {

class MapPartLevel;
class MapPartGarniture;

class MapPart : public engine::Component {
 public:
  /// Nominal height of one section, in canvas units.
  static constexpr float MAP_PART_HEIGHT = 3894.f;
  static constexpr int MAP_PART_LEVELS_COUNT = 31;
  /// Height of node i above the section's origin; the template places its nodes there.
  static constexpr std::array<float, MAP_PART_LEVELS_COUNT> MAP_PART_LEVEL_POSITION{
      270.f,  434.f,  446.f,  532.f,  748.f,  903.f,  938.3f, 983.f,  1209.f, 1357.f, 1394.f,
      1439.f, 1636.f, 1788.f, 1816.f, 1878.f, 2067.f, 2249.f, 2272.f, 2317.f, 2462.f, 2639.f,
      2734.f, 2766.f, 2918.f, 3144.f, 3235.f, 3255.f, 3490.f, 3660.f, 3685.f};

  std::vector<engine::Handle<MapPartLevel>> m_Levels;
  std::vector<engine::Handle<MapPartGarniture>> m_Garniture;

  int m_PartId() const { return mPartId; }
  /// Stores the id and refreshes the section.
  void SetPartId(int id);
  /// Binds node i to order id × 31 + i and every slot to the section's id.
  void Refresh();

 private:
  int mPartId = -1;
};

}  // namespace bubble
