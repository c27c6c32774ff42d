#pragma once
// Removes a trail effect once its trails have emptied: its particle systems named "...Trail"
// held particles in one frame and none in a later one. A trail that never emitted keeps it.
//
// Ownership: a component on the effect object it removes (placed by effect templates). The
// particle systems are gathered when it starts; the removal takes effect at the end of the frame
// in which the trails are found empty.

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class ParticleSystem;
}

namespace bubble {

class DestroyOnTrailFinish : public engine::Component {
 public:
  static constexpr std::string_view kTrailSuffix = "Trail";

  void Start() override;
  void Update() override;

 private:
  std::vector<engine::Handle<engine::ParticleSystem>> _particleSystems;
  int _oldParticleCount = 0;
};

}  // namespace bubble
