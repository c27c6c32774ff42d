#pragma once
// The live events as the play sees them: a level's start, the end of each round, the win and
// the loss are told to every registered event, in the order they were registered, so the board
// names no event. An event is an ActivityBase (events/), which derives from LevelEvent; the
// composition root registers the game's events (app/FeatureWiring).
//
// Ownership: the list holds pointers it does not own; an event unregisters itself before it is
// destroyed (ActivityBase does). An event registered twice is told once. Main thread only.

#include <vector>

namespace bubble {

class Bubble;

class LevelEvent {
 public:
  virtual ~LevelEvent() = default;

  /// A level at this 0-based order was laid out and its play flow started.
  virtual void OnLevelStart(int levelOrder);
  /// A round ended: the bubbles on screen (caged animals left out), and whether the shot blasted
  /// nothing this round.
  virtual void OnRoundEnd(const std::vector<Bubble*>& visible, bool nothingBlasted);
  /// The level was won (before the win tally).
  virtual void OnWin(int levelOrder);
  /// The level was lost (the moves ran out, before the continue offer).
  virtual void OnLose(int levelOrder);
  /// A won level met the rule that unlocks the live events (its unlock flags are stored): the
  /// events look at their schedules now.
  virtual void OnEventsUnlocked();

  /// What losing the level now would cost this event, as the continue offer's warning
  /// (GameView::LoseStopReason: 1 a winning streak, 2 collected items, 3 a Christmas level); 0
  /// when nothing.
  virtual int LossWarning(int levelOrder) const;
  /// Fire bubbles this event shoots onto the board as a level starts (the streak's buff); 0 none.
  virtual int FireBubblesAtStart(int levelOrder) const;
};

class LevelEvents {
 public:
  /// Adds an event to the list (once); Unregister removes it.
  static void Register(LevelEvent* event);
  static void Unregister(LevelEvent* event);
  /// The events in the list, in registration order.
  static const std::vector<LevelEvent*>& Registered();

  /// Tell every registered event.
  static void LevelStart(int levelOrder);
  static void RoundEnd(const std::vector<Bubble*>& visible, bool nothingBlasted);
  static void Win(int levelOrder);
  static void Lose(int levelOrder);
  static void EventsUnlocked();

  /// The most urgent warning of the events (the lowest reason above 0); 0 when none warns.
  static int LossWarning(int levelOrder);
  /// The fire bubbles of every event at a level's start, added up.
  static int FireBubblesAtStart(int levelOrder);
};

}  // namespace bubble
