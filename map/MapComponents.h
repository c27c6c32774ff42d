#pragma once
// Makes the map's and the homeland's components known to object templates by name.

namespace bubble {

class MapComponents {
 public:
  /// Registers the homeland dialogs ("HomelandTipsDialog", "HomelandUnlockDialog", "HomelandGuide",
  /// "HomelandWelcomeDialog", "HomelandRewardDialog") and the world map's pieces ("MapPart",
  /// "MapStartPart", "MapPartLevel", "MapPartGarniture", "MapButton", and the animation event
  /// relay their icons use); calling it again changes nothing.
  static void Register();

 private:
  static void RegisterWorldMap();
};

}  // namespace bubble
