#pragma once
// Relays the four events that a homeland character's animation clips place at the end of their
// loops and of their closing animations to subscribable handlers: "AwakeLoopEnd",
// "AwakeDisappearEnd", "DozeLoopEnd" and "DozeDisappearEnd" (the clip's function names) raise
// OnAwakeLoopEnd, OnAwakeDisappearEnd, OnDozeLoopEnd and OnDozeDisappearEnd.
//
// A component on the animated object, beside its Animator, which calls the handlers by name in
// its update. An event that nobody subscribed to does nothing. Main thread only.

#include "engine/Component.h"
#include "engine/Signal.h"

namespace bubble {

class HomelandAnimationEvent : public engine::Component {
 public:
  static constexpr const char* kAwakeLoopEnd = "AwakeLoopEnd";
  static constexpr const char* kAwakeDisappearEnd = "AwakeDisappearEnd";
  static constexpr const char* kDozeLoopEnd = "DozeLoopEnd";
  static constexpr const char* kDozeDisappearEnd = "DozeDisappearEnd";

  engine::Signal<> OnAwakeLoopEnd, OnAwakeDisappearEnd, OnDozeLoopEnd, OnDozeDisappearEnd;

  /// Answers the clips' calls by name.
  void Awake() override;

  void AwakeLoopEnd() { OnAwakeLoopEnd.Invoke(); }
  void AwakeDisappearEnd() { OnAwakeDisappearEnd.Invoke(); }
  void DozeLoopEnd() { OnDozeLoopEnd.Invoke(); }
  void DozeDisappearEnd() { OnDozeDisappearEnd.Invoke(); }
};

}  // namespace bubble
