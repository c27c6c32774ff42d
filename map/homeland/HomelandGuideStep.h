#pragma once
// The tutorial pointer of the homeland screen: a finger that walks a player with enough donuts
// through one upgrade of the House: tap its upgrade button (Idle), pick a style (SelectStyle),
// confirm it (Upgrade), skip the wait (FastBuild) and collect it (Finish). Its button
// "GuideUpgrade" lies over the House's button group and sends taps to OnClick, which acts as the
// House's button would and moves to the next step.
//
// Only the stored "homeland_guide" ends the tutorial for good; it is stored at the Finish step
// once the House's build can be collected. The step itself is not stored: the screen starts the
// tutorial again at its next showing from the step the build state gives (see HomelandLayer).
//
// A component on the pointer's object, which holds "GuideUpgrade" and `fingerButton`; the
// pointer shows while that object is active. `fingerSelect` (pointing at the style buttons) may
// stand elsewhere. Main thread only.

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace bubble {

class HomelandLayer;

class HomelandGuideStep : public engine::Component {
 public:
  enum class Step { None = 0, Idle = 1, SelectStyle = 2, Upgrade = 3, FastBuild = 4, Finish = 5 };

  // --- set in the scene ---
  engine::Handle<engine::GameObject> fingerButton, fingerSelect;
  engine::Handle<HomelandLayer> layer;

  Step currentStep = Step::None;

  /// None hides the pointer; any other step shows it at that step's finger.
  void SetStep(Step step);
  /// A tap on "GuideUpgrade" at the current step.
  void OnClick();
  /// The pointer shows.
  bool IsShowing() const;
};

}  // namespace bubble
