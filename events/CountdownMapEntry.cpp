/*
 * Attaches a countdown to the entry's caption label when the button is made, and later restarts it
 * while handing back the caption text.
 */
#include "events/CountdownMapEntry.h"

#include "engine/GameObject.h"
#include "events/ActivityCountdown.h"

namespace bubble {

void CountdownMapEntry::OnButtonMade(engine::GameObject& button) {
  engine::GameObject* label = button.Find("Label");
  if (!label) return;
  auto* countdown = label->AddComponent<ActivityCountdown>();
  countdown->format = ActivityCountdown::Format::Map;
  mCountdown = countdown;
}

std::string CountdownMapEntry::CaptionOf(const std::string& key, std::int64_t seconds) {
  return ActivityCountdown::Compose(key, seconds, ActivityCountdown::Format::Map);
}

std::string CountdownMapEntry::CountFrom(const std::string& key, std::int64_t seconds) const {
  // Null when the button had no Label: the caption is still returned, but nothing counts it down.
  if (ActivityCountdown* countdown = mCountdown.get()) {
    countdown->key = key;
    countdown->Start(seconds);
  }
  return CaptionOf(key, seconds);
}

}  // namespace bubble
