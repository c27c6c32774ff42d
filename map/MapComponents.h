#pragma once
// Makes the map's and the homeland's components known to object templates by name.

namespace bubble {

class MapComponents {
 public:
  /// Registers "HomelandTipsDialog"; calling it again changes nothing.
  static void Register();
};

}  // namespace bubble
