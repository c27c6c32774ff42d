#pragma once
// One integer and one object carried on an interface object (a list entry's index and record).

#include <any>

#include "engine/Component.h"

namespace bubble {

class TagData : public engine::Component {
 public:
  int data = 0;
  std::any obj;
};

}  // namespace bubble
