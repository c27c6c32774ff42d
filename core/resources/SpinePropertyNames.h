#pragma once
// The animation and event names of one skeleton, set in its template so that code names no
// animation itself: the caged and rescued animals read element 0 of each.
//
// Template fields: "animationNames" and "eventNames", lists of texts; an entry that is not a text
// is logged and skipped.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace bubble {

class SpinePropertyNames : public engine::Component {
 public:
  /// Makes "SpinePropertyNames" known to object templates; calling it again changes nothing.
  static void RegisterComponent();

  /// Element 0 of animationNames; empty (logged) when the list is empty.
  std::string FirstAnimationName() const;
  /// Element 0 of eventNames; empty (logged) when the list is empty.
  std::string FirstEventName() const;

  std::vector<std::string> animationNames;
  std::vector<std::string> eventNames;
};

}  // namespace bubble
