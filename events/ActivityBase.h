#pragma once
// The base of every live event: one class per event under events/, each told by the board at a
// level's start, at each round's end, at the win and at the loss (the LevelEvent slots it
// overrides), so a new event is a new file pair plus its registration, never an edit of the
// board. An event says whether it is open; a closed event ignores the level.
//
// Ownership: one instance per event (its Instance()); it unregisters from the board's list when
// destroyed. Main thread only.

#include "board/LevelEvents.h"

namespace bubble {

class ActivityBase : public LevelEvent {
 public:
  ~ActivityBase() override;

  /// Whether the event runs now (its schedule and unlock); closed by default.
  virtual bool IsOpen() const;

  /// Puts the event on the board's list (once).
  void RegisterForLevels();

 protected:
  ActivityBase() = default;
  ActivityBase(const ActivityBase&) = delete;
  ActivityBase& operator=(const ActivityBase&) = delete;
};

}  // namespace bubble
