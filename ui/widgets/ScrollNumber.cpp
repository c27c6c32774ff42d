/*
 * Moves the shown number toward its target a little per frame, at a speed fixed by the distance
 * when the target was set.
 */
#include "ui/widgets/ScrollNumber.h"

#include <cmath>
#include <string>

#include "engine/World.h"

namespace bubble {

void ScrollNumber::Init(float value) {
  dstNumber = srcNumber = curNumber = value;
  Show();
}

void ScrollNumber::SetNumber(float value) {
  srcNumber = curNumber;
  dstNumber = value;
}

// Adds to the target, not to the shown value: at 40 on the way to 100, adding 50 gives 150.
void ScrollNumber::AddToNumber(float value) {
  srcNumber = curNumber;
  dstNumber += value;
}

// The clamp lands exactly on the target, which ends the count.
void ScrollNumber::Update() {
  if (curNumber == dstNumber) return;
  float step = animationTime * static_cast<float>(world().time().deltaTime) * std::fabs(dstNumber - srcNumber);
  if (curNumber < dstNumber) curNumber = std::fmin(curNumber + step, dstNumber);
  else curNumber = std::fmax(curNumber - step, dstNumber);
  Show();
}

void ScrollNumber::Show() {
  if (engine::Text* t = number.get()) t->SetText(std::to_string(static_cast<long long>(std::llround(curNumber))));
}

}  // namespace bubble
