#pragma once
// The map's skill button: a level-map entry that opens the skill-bubble upgrade screen
// ("SkillBubbleDialog"). It always shows, also before any skill is unlocked (the screen then
// says at which level each skill unlocks).
//
// Registered on the map by the composition root. Main thread only.

#include <string>

#include "map/MapEntry.h"

namespace bubble {

class SkillShopEntry : public MapEntry {
 public:
  static constexpr const char* kName = "SkillButton";

  std::string Name() const override { return kName; }
  bool Visible() const override { return true; }
  std::string Caption() const override;
  /// Pushes the upgrade screen (nothing when the scene does not hold it).
  void OnTap(MapLayer& map) override;
};

}  // namespace bubble
