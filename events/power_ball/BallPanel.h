#pragma once
// A row of six numbered balls (BallItem) of the power-ball screens: the player's numbers or an
// issue's winning numbers, the five main numbers first and the special last.
//
// A component in a template; its balls are the BallItems below it, in order, collected when it
// wakes. Main thread only.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace bubble {

class BallItem;

class BallPanel : public engine::Component {
 public:
  std::vector<engine::Handle<BallItem>> ballItems;

  void Awake() override;
  /// Ball i shows numbers[i]; the balls past the list show nothing.
  void ShowBallNum(const std::vector<int>& numbers);
  /// Ball `index` shows `num` (nothing for an index past the row).
  void ShowBallNum(int index, int num);
  /// The balls at `indices` get the sprite.
  void ShowBallFlag(const std::vector<int>& indices, const std::string& sprite);
  /// The text ball `index` shows (tests); empty past the row.
  std::string TextAt(int index) const;
};

}  // namespace bubble
