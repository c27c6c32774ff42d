#pragma once
// Makes the map's and the homeland's components known to object templates by name.

namespace bubble {

class MapComponents {
 public:
  /// Registers the homeland dialogs ("HomelandTipsDialog", "HomelandUnlockDialog", "HomelandGuide",
  /// "HomelandWelcomeDialog", "HomelandRewardDialog"); calling it again changes nothing.
  static void Register();
};

}  // namespace bubble
