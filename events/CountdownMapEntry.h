#pragma once
// A level-map entry of a live event whose caption is the event's name and the time it has left,
// counted down every second on the button's caption (the map's format, the time first in
// Arabic). The event's entries derive from it and give the name and the seconds in Caption.
//
// Owned by the map's entry list; its countdown is a component on the button's caption and lives
// as long as the button. Main thread only.

#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "map/MapEntry.h"

namespace bubble {

class ActivityCountdown;

class CountdownMapEntry : public MapEntry {
 public:
  /// Puts the countdown on the button's caption ("Label").
  void OnButtonMade(engine::GameObject& button) override;

  /// The caption of `key`'s text with `seconds` left.
  static std::string CaptionOf(const std::string& key, std::int64_t seconds);

 protected:
  /// The caption for now, and the countdown restarted from `seconds`.
  std::string CountFrom(const std::string& key, std::int64_t seconds) const;

 private:
  engine::Handle<ActivityCountdown> mCountdown;
};

}  // namespace bubble
