#pragma once
// The one-second countdown of the event screens: a text that shows a key's text followed by the
// time left (the time first in Arabic), read once when the countdown starts and counted down by
// one every second after that. Hours are not wrapped at 24.
//
// Formats: the event dialogs show " <color=#fe7918>{0:d2}:{1:d2}:{2:d2}</color> " (Dialog), the
// discount and challenge announcements " <color=#fe7918>{0:d2}H {1:d2}M {2:d2}S</color> "
// (DialogHours), the map and the homeland "{0:d2}:{1:d2}:{2:d2}" (Map).
//
//   countdown->key = "Blessing_Ends";
//   countdown->Start(activity.CheckRemainTime());   // shows at once, then every second
//
// With `remainSource` set, the countdown reads its time itself each time it becomes visible (a
// map entry). Once no time is left the text stays as it last was (or, with `zerosAtEnd`, shows
// zero time) and `onEnd` runs once.
//
// A component, on the text's object or on a parent of it; its ticks are timed calls of its own,
// stopped when it is disabled or destroyed. Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

namespace bubble {

class ActivityCountdown : public engine::Component {
 public:
  enum class Format { Dialog, DialogHours, Map };

  static constexpr double kTickSeconds = 1.0;

  /// The time text of `seconds` in a format (negative counts as 0).
  static std::string FormatTime(std::int64_t seconds, Format format);
  /// `key`'s text and the time, in the order of the current language (the map's format with a
  /// blank between them); the time alone for an empty key or one the language table lacks.
  static std::string Compose(const std::string& key, std::int64_t seconds, Format format);
  /// Shows Compose's text in `text`, in the current language's font. Nothing for a null text.
  static void ShowTime(engine::Text* text, const std::string& key, std::int64_t seconds, Format format);

  // --- set in the template or by the screen ---
  /// The text it fills; its own object's text when null.
  engine::Handle<engine::Text> text;
  std::string key;
  Format format = Format::Dialog;
  bool zerosAtEnd = false;
  /// Asked for the seconds left each time the countdown becomes visible; none: Start gives them.
  std::function<std::int64_t()> remainSource;
  /// Runs once, at the first tick without time left.
  std::function<void()> onEnd;

  /// Seconds left; the next tick shows them.
  std::int64_t remainTime = 0;

  /// Counts down from `seconds`: shows them now and ticks every second.
  void Start(std::int64_t seconds);
  /// Stops the ticks; the text stays.
  void Stop();
  bool Running() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Tick();
  engine::Text* Target();

  bool mEnded = false;
};

}  // namespace bubble
