#pragma once
// What the launcher's reports share: the level number they carry as their tab.

#include <string>

namespace bubble {

class LauncherReports {
 public:
  /// The level id of the current level order, plus one, as decimal text.
  static std::string LevelTab();
};

}  // namespace bubble
