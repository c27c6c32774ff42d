#pragma once
// Removes an effect object as soon as none of its particle systems plays any more.
//
// Ownership: a component on the effect object it removes (placed by effect templates). The
// particle systems of the object and its children are gathered when it starts; the removal
// takes effect at the end of the frame in which none of them plays.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class ParticleSystem;
}

namespace bubble {

class DestroyOnParticleFinish : public engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  std::vector<engine::Handle<engine::ParticleSystem>> _particleSystems;
};

}  // namespace bubble
