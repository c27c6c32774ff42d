#pragma once
// Makes the star-rank league's dialogs and widgets known to object templates by name, with their
// template fields. EventComponents::Register calls it.

namespace bubble {

class StarRankComponents {
 public:
  /// Registers the classes under their names; calling it again changes nothing.
  static void Register();
};

}  // namespace bubble
