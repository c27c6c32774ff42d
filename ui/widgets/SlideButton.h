#pragma once
// A two-state slider knob (music and sound on the settings dialog): it slides a fixed distance
// per frame to the left or right end and shows the label of the side away from the knob.

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

namespace bubble {

class SlideButton : public engine::Component {
 public:
  static constexpr float kDefaultMoveRate = 50.f;   // local units per frame
  static constexpr float kDefaultMaxOffset = 75.f;  // local units either side of the centre

  engine::Handle<engine::GameObject> leftObject, rightObject;  // template
  std::shared_ptr<engine::Sprite> leftSprite, rightSprite;     // template
  bool move = false;
  bool moveLeft = true;
  float moveRate = kDefaultMoveRate;
  float maxOffset = kDefaultMaxOffset;

  /// Shows the labels and the knob's sprite for a side.
  void SetButtonState(bool left);
  /// Puts the knob at a side at once.
  void InitButtonPos(bool left);
  /// Starts sliding toward a side; the labels change at once.
  void StartMove(bool left);
  void Update() override;
};

}  // namespace bubble
