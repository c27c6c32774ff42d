#pragma once
// Makes the Christmas event's dialogs, widgets and board view known to object templates by name,
// with their template fields. EventComponents::Register calls it.

namespace bubble {

class ChristmasComponents {
 public:
  /// Registers the classes under their names; calling it again changes nothing.
  static void Register();
};

}  // namespace bubble
