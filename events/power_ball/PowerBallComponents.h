#pragma once
// Makes the power ball's dialogs, panel and widgets known to object templates by name, with their
// template fields. EventComponents::Register calls it.

namespace bubble {

class PowerBallComponents {
 public:
  /// Registers the classes under their names; calling it again changes nothing.
  static void Register();
};

}  // namespace bubble
