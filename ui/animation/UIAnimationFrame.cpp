/*
 * Evaluates one key-frame track. Init stores the keys and derives the loop limits from their
 * times. Interpolate maps a frame time into the track, finds the keys around it and blends their
 * values through the curve, leaving the result in the static buffer.
 */
#include "ui/animation/UIAnimationFrame.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/Log.h"
#include "ui/animation/InterpolatorFactory.h"

namespace bubble {

std::array<float, 3> UIAnimationFrame::sResult{};

void UIAnimationFrame::Init(std::string type, int component, std::shared_ptr<const Frames> frames, int,
                            std::shared_ptr<const Interpolator> interpolator) {
  type_ = std::move(type);
  component_ = component;
  frames_ = frames ? std::move(frames) : std::make_shared<const Frames>();
  interpolator_ = interpolator ? std::move(interpolator) : InterpolatorFactory::DefaultInterpolator();
  wrapFrame_ = 0.f;
  lastFrame_ = 0.f;
  // A component of 0 would keep the loop below from advancing, and a key of one entry holds no
  // value.
  if (component_ < 2) return;
  const Frames& f = *frames_;
  for (std::size_t i = 0; i < f.size(); i += static_cast<std::size_t>(component_)) {
    // Ends up as the last key's time: times 0, 20, 5 give wrapFrame_ 5 and lastFrame_ 20.
    wrapFrame_ = f[i];
    lastFrame_ = std::max(lastFrame_, f[i]);
  }
}

const std::array<float, 3>& UIAnimationFrame::Interpolate(float time) const {
  sResult = {0.f, 0.f, 0.f};
  const Frames& f = *frames_;
  const std::size_t c = component_ > 0 ? static_cast<std::size_t>(component_) : 1;
  const std::size_t n = f.size() / c;
  if (n == 0 || c < 2) return sResult;

  float t = std::max(time, 0.f);
  float at;
  // With those limits, time 25 becomes 5 + fmod(20, 15) = 10, while time 3 becomes 5 - 2 = 3.
  if (0.f <= wrapFrame_ && wrapFrame_ < lastFrame_)
    at = wrapFrame_ + std::fmod(t - wrapFrame_, lastFrame_ - wrapFrame_);  // sign of t - wrapFrame
  else
    at = std::min(t, lastFrame_);

  std::size_t i = n;
  for (std::size_t k = 1; k < n; ++k)
    if (f[k * c] > at) {
      i = k;
      break;
    }
  // When no key lies after the time, i is still n and the last key closes the segment.
  std::size_t a = std::min(i, n - 1);
  std::size_t b = a > 0 ? a - 1 : 0;
  float ta = f[a * c], tb = f[b * c];
  // Equal key times give 0 instead of dividing by zero; this also covers a single key, where a and
  // b are the same.
  float u = ta > tb ? (at - tb) / (ta - tb) : 0.f;
  u = interpolator_->Interpolate(std::clamp(u, 0.f, 1.f));
  for (std::size_t j = 1; j < c && j <= sResult.size(); ++j) {
    float vb = f[b * c + j], va = f[a * c + j];
    sResult[j - 1] = vb + u * (va - vb);
  }
  return sResult;
}

void UIAnimationFrame::Print() const {
  std::ostringstream out;
  out << type_ << " frames: [";
  for (std::size_t i = 0; i < frames_->size(); ++i) out << (i ? ", " : "") << (*frames_)[i];
  out << "]";
  engine::Log::Info(out.str());
}

}  // namespace bubble
