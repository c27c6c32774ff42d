#pragma once
// The frame rate of a debug build, measured every 0.25 s of unscaled time: "FPS:" and the rate
// with two decimals in m_Text; without a text of its own it writes "FPS: " and the whole rate
// into a text it adds to its object.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

namespace bubble::DebugUtils {

class Stats : public engine::Component {
 public:
  static constexpr double UpdateInterval = 0.25;

  engine::Handle<engine::Text> m_Text;

  void Start() override;
  void Update() override;
  /// The last rate measured (frames per second).
  double frameRate() const { return mFrameRate; }
  /// What the display shows for a rate.
  std::string Label(double rate) const;

 private:
  double mLastInterval = 0;
  int mFrames = 0;
  double mFrameRate = 0;
  bool mOwnText = false;
};

}  // namespace bubble::DebugUtils
