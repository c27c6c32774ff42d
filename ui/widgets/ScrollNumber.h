#pragma once
// A number text that counts to its target: the count from start to target takes
// 1 / animationTime seconds whatever the distance.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Text.h"

namespace bubble {

class ScrollNumber : public engine::Component {
 public:
  engine::Handle<engine::Text> number;  // template
  float animationTime = 1.f;            // template; a rate, 1 / seconds of one count
  float dstNumber = 0.f, srcNumber = 0.f, curNumber = 0.f;

  /// Shows the value at once.
  void Init(float value);
  /// Counts from the shown value to value.
  void SetNumber(float value);
  /// Counts from the shown value to the target plus value.
  void AddToNumber(float value);
  void Update() override;

 private:
  void Show();
};

}  // namespace bubble
