#pragma once
// One track of a key-frame animation: a flat array of keys (a time in frames, then one or two
// values), eased between keys by the track's curve. A track whose last key has a smaller time
// than its largest loops the stretch from that last key's time to the largest time without end.
//
// The track shares its array with the animation that owns it. Interpolate writes into one
// buffer shared by all tracks (nothing is allocated per step): copy the values out before the
// next track is evaluated. Main thread only.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ui/animation/Interpolator.h"

namespace bubble {

class UIAnimationFrame {
 public:
  using Frames = std::vector<float>;

  /// Sets the track up; `component` is the entries per key (time included). The time limit is
  /// not used by a track.
  void Init(std::string type, int component, std::shared_ptr<const Frames> frames, int timeLimit,
            std::shared_ptr<const Interpolator> interpolator);
  /// The track's values at a frame time: entries 0 and 1 of the shared buffer.
  const std::array<float, 3>& Interpolate(float time) const;
  /// Writes the type and the keys to the log.
  void Print() const;

  const std::string& type() const { return type_; }
  int component() const { return component_; }
  float wrapFrame() const { return wrapFrame_; }
  float lastFrame() const { return lastFrame_; }

 private:
  static std::array<float, 3> sResult;

  std::string type_;
  int component_ = 0;
  std::shared_ptr<const Frames> frames_;
  float wrapFrame_ = 0.f;
  float lastFrame_ = 0.f;
  std::shared_ptr<const Interpolator> interpolator_;
};

}  // namespace bubble
