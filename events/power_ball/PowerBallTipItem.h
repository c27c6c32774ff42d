#pragma once
// One row of the power ball's prize table: the match it pays for ("match 3 =") and its prize
// (the player's country's cash for 3 to 5 matches, the jackpot text for 6; rows 0 and 1 keep
// what their template says).
//
// A component in PowerBallTipDialog's template; its texts (children 0 and 1) are found when it
// wakes. Main thread only.

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

namespace bubble {

class PowerBallTipItem : public engine::Component {
 public:
  engine::Handle<engine::Text> matchText, rewardText;

  void Awake() override;
  /// Fills row `index` (0 to 5).
  void Show(int index);
};

}  // namespace bubble
