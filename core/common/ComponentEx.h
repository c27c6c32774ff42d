#pragma once
// Tagged information lines for any component, through the game's tagged logger
// ("[tag]: msg", shown while logging is on).

#include <string_view>

#include "engine/Component.h"

namespace bubble {

class ComponentEx {
 public:
  /// Logs msg under tag.
  static void tprint(const engine::Component& component, std::string_view tag, std::string_view msg);
  /// Logs msg under the name of the component's object ("" for a component on no object).
  static void tprint(const engine::Component& component, std::string_view msg);
};

}  // namespace bubble
