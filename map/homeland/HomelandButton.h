#pragma once
// Links a homeland button group ("Idle", "FastBuild", "Finish") to the component view it acts
// on. It sits on the parent of the buttons; the screen reads it when one of them is tapped.

#include "engine/Component.h"
#include "engine/Object.h"

namespace bubble {

class HomelandPart;

class HomelandButton : public engine::Component {
 public:
  engine::Handle<HomelandPart> part;
};

}  // namespace bubble
