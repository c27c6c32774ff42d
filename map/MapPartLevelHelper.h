#pragma once
// The pictures of the level nodes, one pair per kind of level: normal world levels (forest),
// challenge levels, every fifth challenge level, and levels with animals to rescue.
//
// One per scene, on the map layer; Instance() reads null before it wakes and after it is
// destroyed. The pictures are set in the scene. Main thread only.

#include "engine/Component.h"
#include "engine/Object.h"
#include "map/MapPartLevelSprite.h"

namespace bubble {

class MapPartLevelHelper : public engine::Component {
 public:
  MapPartLevelSprite forest;
  MapPartLevelSprite challenge;
  MapPartLevelSprite challengeSpecial;
  MapPartLevelSprite animal;

  /// The helper of the running scene, or null.
  static MapPartLevelHelper* Instance() { return sInstance.get(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline engine::Handle<MapPartLevelHelper> sInstance;
};

}  // namespace bubble
