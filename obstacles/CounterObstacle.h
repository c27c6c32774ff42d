#pragma once
// A counter on a bubble: it shows a number that counts the rounds down once the counter has
// been seen; at zero the bubble becomes a diamond. It never shields, and a hit destroys it
// (ending the count).
//
// interim: the count itself (start at the first board scroll that ends with it in view, one
// step per round end, "Shield2"/"Shield3", the diamond) comes with the counter's round events;
// until then it shows its start number.

#include <vector>

#include "engine/Object.h"
#include "obstacles/BubbleObstacle.h"

namespace bubble {

class CounterObstacle : public BubbleObstacle {
 public:
  /// The counter number of the bubble's cell record.
  void InitFromBubble(Bubble& owner) override;
  bool Shielding(Bubble* source) override;
  bool EarlyTakeHit(Bubble* source) override;
  /// The level's start number, which picks the digit shown; a number without a digit picture
  /// is logged and held to the nearest one.
  void InitParam(int counterNum) override;
  /// Shows the digit of `totalNum`.
  void SetNumText();

  static void Read(CounterObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx);

  int totalNum = 0;
  bool counterStart = false;
  std::vector<engine::Handle<engine::GameObject>> nums;  // one digit picture per number
};

}  // namespace bubble
