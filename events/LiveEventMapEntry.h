#pragma once
// The running live event on the level map: while a rotation event is open, a button with the
// event's name and the time left of its turn, counted down every second; a tap opens the event's
// screen (or says it is coming when the event has none yet). Showing the entry refreshes the
// rotation, as the map's show does.
// interim: one entry on the map's row of feature entries (MapEntry) stands for the events'
// own entries, which come with the map's event entries.
//
// Owned by the map's entry list. Main thread only.

#include <string>

#include "events/CountdownMapEntry.h"

namespace bubble {

class LiveEventMapEntry : public CountdownMapEntry {
 public:
  static constexpr const char* kName = "LiveEvent";
  /// Seconds the "coming soon" notice stays on the map.
  static constexpr double kNoticeSeconds = 2.0;

  std::string Name() const override { return kName; }
  /// Refreshes the rotation and its current event; true while that event is open.
  bool Visible() const override;
  /// The event's name and its time left; restarts the countdown from it.
  std::string Caption() const override;
  void OnTap(MapLayer& map) override;
};

}  // namespace bubble
