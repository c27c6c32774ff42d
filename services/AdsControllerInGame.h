#pragma once
// The in-level side of the advert policy: when levels began since the last interstitial.
// interim: only the level-start record; the interstitial chances come with the advertising work.

#include <cstdint>

#include "engine/Component.h"

namespace bubble {

class AdsControllerInGame : public engine::Component {
 public:
  /// Records the time of the first level start after the last interstitial (game clock seconds).
  void OnGameBegin();
  /// 0 until OnGameBegin ran.
  std::int64_t gameBeginTime() const { return gameBeginTime_; }

 protected:
  std::int64_t gameBeginTime_ = 0;
};

}  // namespace bubble
