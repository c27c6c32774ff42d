#pragma once
// The idle animation of a homeland character while the homeland screen shows: it starts happy,
// after 7 to 10 s plays with a flower (10 to 30 loops) or blows bubbles (2 to 7 loops), puts it
// away, dozes for 30 loops, wakes and plays again. A tap on the character (WakeUp) wakes it from
// its doze, or interrupts the play, after which it dozes.
//
// The cycle is driven by the clips' events, relayed by `randomEvent`: the end of each play loop
// (OnRandomLoopEnd), the end of putting the toy away or of an interrupt (PlayDozeAnim), the end
// of each doze loop (OnDozeLoopEnd) and the end of waking (PlayRandomAnim). Draws come from the
// shared engine generator. The first play waits on a delayed call of this component, which
// OnHide cancels. Main thread only.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animator;
}

namespace bubble {

class HomelandAnimationEvent;

class HomelandRoleController : public engine::Component {
 public:
  static constexpr const char* kHappy = "Big_happy";
  static constexpr const char* kFirstPlayCall = "PlayRandomAnim";
  /// Seconds of the happy animation before the first play: uniform in this range.
  static constexpr float kFirstPlayMinSeconds = 7.f;
  static constexpr float kFirstPlayMaxSeconds = 10.f;
  /// Loops of each play, both bounds included.
  static constexpr int kFlowerMinLoops = 10, kFlowerMaxLoops = 30;
  static constexpr int kBubbleMinLoops = 2, kBubbleMaxLoops = 7;
  /// Doze loops before the character wakes by itself.
  static constexpr int kDozeLoops = 30;

  // --- set in the scene ---
  engine::Handle<engine::Animator> animator;
  engine::Handle<HomelandAnimationEvent> randomEvent;
  std::string startBubble = "Big_bubbles_appear";
  std::string interruptBubble = "Big_bubbles_click";
  std::string endBubble = "Big_bubbles_disappear";
  std::string startFlower = "Big_flower_appear";
  std::string interruptFlower = "Big_flower_click";
  std::string endFlower = "Big_flower_disappear";
  std::string startDoze = "Big_doze_appear";
  std::string endDoze = "Big_doze_disappear";

  // --- state ---
  /// The animation playing; empty while the cycle is stopped.
  std::string lastAnim;
  int randomCount = 0;
  int loopCount = 0;
  /// A play loops (its first loop has ended).
  bool isRandom = false;
  int dozeCount = 0;
  bool isSleeping = false;

  /// Subscribes the cycle to the relayed clip events.
  void Start() override;

  /// Starts the cycle, unless it runs: happy now, the first play 7 to 10 s later.
  void OnShow();
  /// Stops the cycle: the animator back to its first state and disabled, the first play cancelled.
  void OnHide();
  /// Starts a play, the flower or the bubbles at equal chance.
  void PlayRandomAnim();
  /// A play loop ended: after its count of loops the toy is put away.
  void OnRandomLoopEnd();
  void PlayDozeAnim();
  /// A doze loop ended: after kDozeLoops the character wakes.
  void OnDozeLoopEnd();
  /// A tap on the character.
  void WakeUp();

 private:
  void Play(const std::string& state);
  bool mSubscribed = false;
};

}  // namespace bubble
