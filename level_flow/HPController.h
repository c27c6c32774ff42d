#pragma once
// The challenge lives widget: the count (at most kFullHP by recovery, more by purchase), one
// life back for every full kRecoverSeconds of the game clock, and the time to the next life.
// The count always lives in the stored settings ("challenge_current_HP"); the countdown runs in
// 1-second ticks only while a widget is enabled, and recovery that happened while none was is
// credited the next time one is enabled. No play spends a life in this game.
//
// A component that only templates place; the widget created last is Instance. Its button calls
// OnBuyHPClick. Main thread only.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

namespace bubble {

class HPController : public engine::Component {
 public:
  static constexpr int kFullHP = 5;
  static constexpr std::int64_t kRecoverSeconds = 1800;
  static constexpr double kTickSeconds = 1.0;

  /// The widget created last; null when none is alive.
  static HPController* Instance() { return sInstance.get(); }

  // --- set in the template ---
  engine::Handle<engine::Text> hpText;
  engine::Handle<engine::Text> timerText;
  /// Shown when a life is lost (no play loses one here).
  engine::Handle<engine::GameObject> hpReduceAnimator;

  /// The count, mirrored to the stored "challenge_current_HP".
  int challengeHP = 0;
  /// Seconds to the next life; -1 when no recovery runs.
  std::int64_t remainTime = -1;

  int ChallengeHP() const { return challengeHP; }
  /// Sets the count, shows and stores it; dropping from exactly kFullHP starts the recovery
  /// clock (the game clock is stored as "challengeHP_start_time").
  void SetChallengeHP(int value);

  /// Becomes Instance and reads the stored count.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// The widget's button: opens "HPBuyDialog" as from the widget.
  void OnBuyHPClick();
  /// The full text, then the credit of the time elapsed and the 1-second ticks while a life is
  /// to come.
  void StartCountTime();
  /// Credits the whole recovery periods elapsed since the stored start (moving the start on by
  /// them) and returns the seconds to the next life; -1 with a full count or no running
  /// recovery, or when the stored start lies ahead of the clock.
  std::int64_t GetRemainTime();
  /// One tick: the countdown, or a life regained when it reaches 0; the full text once the
  /// count is full, which ends the ticks.
  void UpdateText();
  void PlayHPReduce();

 private:
  static inline engine::Handle<HPController> sInstance;
};

}  // namespace bubble
