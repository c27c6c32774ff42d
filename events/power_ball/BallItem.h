#pragma once
// One numbered ball of a row of the power-ball screens: its number as text over a ball picture,
// the picture shown exactly while there is a number.
//
// A component in a dialog's or the map panel's template; its two parts ("Text" and "Image" under
// its child 0) are found when it wakes. Main thread only.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace bubble {

class BallItem : public engine::Component {
 public:
  engine::Handle<engine::Text> numText;
  engine::Handle<engine::Image> ballIcon;

  void Awake() override;
  /// Shows `text`; the ball picture shows only when it is not empty.
  void Show(const std::string& text);
  /// Replaces the ball picture's sprite (the match mark).
  void ShowFlag(const std::string& sprite);
};

}  // namespace bubble
