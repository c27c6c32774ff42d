#pragma once
// A counter on a bubble: it shows a number that counts the rounds down once the counter has been
// seen (the first board scroll that ends with it in view); at zero the bubble becomes a diamond.
// It never shields, and a hit destroys it (ending the count).
//
// The animations "Shield3" (a step) and "Shield2" (zero) call back through the relay on the
// animated part: its first trigger shows the new number, its second (in "Shield2") makes the
// diamond. A template without that animated part shows the number and makes the diamond at once.
//
// Ownership: it listens to "event_round_end" and "event_set_board_end" from its first frame
// until its object goes; the relay is a child of its object and dies with it.

#include <vector>

#include "engine/Object.h"
#include "obstacles/BubbleObstacle.h"

namespace engine {
class Animator;
}  // namespace engine

namespace bubble {

class AnimationEvent;

class CounterObstacle : public BubbleObstacle {
 public:
  static constexpr const char* kZeroAnim = "Shield2";
  static constexpr const char* kStepAnim = "Shield3";

  /// The counter number of the bubble's cell record.
  void InitFromBubble(Bubble& owner) override;
  void Start() override;
  bool Shielding(Bubble* source) override;
  bool EarlyTakeHit(Bubble* source) override;
  /// The level's start number, which picks the digit shown; a number without a digit picture
  /// is logged and held to the nearest one.
  void InitParam(int counterNum) override;
  /// A board scroll ended: the count starts (for good) once the bubble is in view.
  void InitState();
  /// The round end, once started: one down, then "Shield2" at zero or below, else "Shield3".
  void CounterMinus();
  /// Shows the digit of `totalNum` (none below zero).
  void SetNumText();
  /// The bubble becomes a diamond.
  void OnNumZero();

  static void Read(CounterObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx);

  int totalNum = 0;
  bool counterStart = false;
  std::vector<engine::Handle<engine::GameObject>> nums;  // one digit picture per number
  engine::Handle<engine::Animator> animator;
  engine::Handle<AnimationEvent> animationEvent;

 private:
  bool diamondMade_ = false;
};

}  // namespace bubble
