/*
 * Counts frames and, once more than UpdateInterval has passed, turns the count into a rate and
 * writes it to the text.
 */
#include "services/debug/DebugUtils/Stats.h"

#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace bubble::DebugUtils {

void Stats::Start() {
  mLastInterval = world().time().unscaledTime;
  mFrames = 0;
  if (!m_Text.get()) {
    mOwnText = true;
    engine::Text* text = gameObject()->GetComponent<engine::Text>();
    m_Text = text ? text : gameObject()->AddComponent<engine::Text>();
  }
}

void Stats::Update() {
  ++mFrames;
  const double now = world().time().unscaledTime;
  if (now <= mLastInterval + UpdateInterval) return;
  // The check above guarantees a span over 0.25 s, so the divisor is never zero: 15 frames in 0.3
  // s give 50.
  mFrameRate = mFrames / (now - mLastInterval);
  mFrames = 0;
  mLastInterval = now;
  if (engine::Text* text = m_Text.get()) text->SetText(Label(mFrameRate));
}

std::string Stats::Label(double rate) const {
  char out[48];
  if (mOwnText) std::snprintf(out, sizeof out, "FPS: %.0f", std::round(rate));
  else std::snprintf(out, sizeof out, "FPS:%.2f", rate);
  return out;
}

}  // namespace bubble::DebugUtils
