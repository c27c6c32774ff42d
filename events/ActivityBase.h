#pragma once
// The base of the four live events that take turns in the rotation (ActivityManager): item
// collect, winning streak, challenge levels and boss challenge. Each event is one class under
// events/ with its settings (unlock key, place in the rotation, days it runs, days of pause after
// it) given to this base when it is made, its progress in stored keys, and its screens as
// dialogs. The board tells every registered event of a level's start, each round's end, the win,
// the loss and the events' unlock through the LevelEvent slots it overrides, and asks it what a
// loss would cost and what the level starts with, so a new event is a new file pair plus its
// registration, never an edit of the board.
//
// Open or closed: InitActivity refreshes the event (open, close) by the rotation's clock; IsOpen
// answers from that refresh, and reads closed at once when the event's time has run out or it is
// locked, so a running out turn stops counting progress without waiting for the next refresh.
//
// Ownership: one instance per event (its Instance()); it unregisters from the board's list when
// destroyed. Main thread only.

#include <cstdint>
#include <string>

#include "board/LevelEvents.h"
#include "events/ActivityMapSlots.h"

namespace bubble {

class ActivityBase : public LevelEvent, public ActivityMapSlots {
 public:
  /// An event's place in the rotation and its schedule, given when it is made.
  struct Settings {
    /// The stored bool that unlocks the event.
    std::string unlockKey;
    /// Index in the rotation.
    int activityId = -1;
    /// Days the event runs, and days of pause after it.
    int durationDay = 0;
    int intervalDay = 0;
  };

  /// Answers of InitActivity and CheckRemainTime besides the seconds left.
  static constexpr std::int64_t kClosed = -1;    // locked, paused or not the current event
  static constexpr std::int64_t kTurnOver = -2;  // its turn is over: the rotation moves on
  static constexpr std::int64_t kSecondsPerDay = 86400;

  ~ActivityBase() override;

  const std::string unlockKey;
  const int activityId;
  const int durationDay;
  const int intervalDay;
  /// Set when the rotation opens this event; the event may consume it (memory only).
  bool newActivity = false;

  // --- the slots, in order ---
  /// True while the stored bool `unlockKey` is false.
  virtual bool ActivityLocked() const;
  virtual void OnActivityOpen() {}
  virtual void OnActivityClose() {}
  /// The rotation opened a new turn of this event: the only moment it resets its progress.
  virtual void OnActivityNew() {}
  /// Whether the rotation may give this event a turn.
  virtual bool IsActivityEnable() const { return true; }
  /// Seconds left of the event's turn by the rotation's clock, or kClosed / kTurnOver.
  std::int64_t CheckRemainTime() const override;

  /// Refreshes the event: kClosed when locked (nothing else runs); otherwise the seconds left
  /// (above 0: OnActivityOpen runs), or 0 / kClosed / kTurnOver (OnActivityClose runs).
  std::int64_t InitActivity() override;
  /// durationDay in seconds.
  std::int64_t GetDuration() const { return durationDay * kSecondsPerDay; }
  std::int64_t GetInterval() const { return intervalDay * kSecondsPerDay; }

  /// Open at its last refresh, still unlocked and with time left now.
  virtual bool IsOpen() const;

  // TitleKey, ShowScreen, ScreenDue and EntryBadge: the map entry's slots (ActivityMapSlots).
  /// Back to the memory-only state of a fresh start of the app (the stored state is kept).
  virtual void OnAppStart() { newActivity = false; mOpen = false; }

  /// Puts the event on the board's list (once).
  void RegisterForLevels();

 protected:
  explicit ActivityBase(Settings settings);
  ActivityBase(const ActivityBase&) = delete;
  ActivityBase& operator=(const ActivityBase&) = delete;

 private:
  bool mOpen = false;
};

}  // namespace bubble
