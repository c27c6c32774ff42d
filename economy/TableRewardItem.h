#pragma once
// The coin label of one slot of a coin wheel. Main thread only.

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

namespace bubble {

class TableRewardItem : public engine::Component {
 public:
  // --- set in the template ---
  engine::Handle<engine::Text> rewardNumText;

  /// Shows `num` as a decimal number.
  void InitItem(int num);
  /// The drawn slot's effect: none.
  void PlayEffect() {}
};

}  // namespace bubble
