#pragma once
// A page of the obstacle guide: the objects of the page that appear only a moment after it
// opens (the hint of where to shoot).
//
// A component on a guide page of the guide dialog's template; `delayObjs` are objects of the
// page. Main thread only.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace bubble {

class ObstacleGuideBook : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> delayObjs;

  /// Hides `delayObjs` now and shows them `time` seconds later.
  void ShowObjsDelay(int time);
};

}  // namespace bubble
