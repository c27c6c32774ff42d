#pragma once
// The dark tutorial mask; its button hides it and tells the screen that showed it.

#include <functional>

#include "engine/Component.h"

namespace bubble {

class GuideMask : public engine::Component {
 public:
  std::function<void()> OnGuideMaskClickHandler;

  /// Deactivates the mask, then calls the handler when set.
  void HideMask();
};

}  // namespace bubble
