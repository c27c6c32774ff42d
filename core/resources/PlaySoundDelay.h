#pragma once
// Plays the "firework" sound a moment after its object starts, then removes the object: the
// end-of-level tally gives one to each firework effect it makes.

#include "engine/Component.h"
#include "engine/Routine.h"

namespace bubble {

class PlaySoundDelay : public engine::Component {
 public:
  static constexpr double kSoundDelaySeconds = 0.35;  // from the object's start to the sound
  static constexpr double kLingerSeconds = 1.0;       // from the sound to the object's removal

  void Start() override;

 private:
  engine::Routine Run();
};

}  // namespace bubble
