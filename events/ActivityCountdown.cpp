/*
 * Turns seconds left into localized text and rewrites it on a repeating timed call. Start keeps
 * the count and runs the first Tick itself; each Tick sends the count through Compose and
 * FormatTime to the text, then lowers it by one. The clock is not read again between ticks, only
 * through remainSource when the component is enabled.
 */
#include "events/ActivityCountdown.h"

#include <algorithm>
#include <cstdio>

#include "engine/GameObject.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LocalizedText.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kTick = "ActivityCountdownTick";
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;

}  // namespace

std::string ActivityCountdown::FormatTime(std::int64_t seconds, Format format) {
  seconds = std::max<std::int64_t>(seconds, 0);
  const long long hours = seconds / kSecondsPerHour;
  // 93784 seconds give 26 hours, 184 / 60 = 3 minutes and 4 seconds: "26:03:04" on the map.
  const long long minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
  const long long secs = seconds % kSecondsPerMinute;
  const char* pattern = format == Format::Map           ? "%02lld:%02lld:%02lld"
                        : format == Format::DialogHours ? " <color=#fe7918>%02lldH %02lldM %02lldS</color> "
                                                        : " <color=#fe7918>%02lld:%02lld:%02lld</color> ";
  char out[96];
  std::snprintf(out, sizeof out, pattern, hours, minutes, secs);
  return out;
}

std::string ActivityCountdown::Compose(const std::string& key, std::int64_t seconds, Format format) {
  const std::string time = FormatTime(seconds, format);
  if (key.empty() || !LanguageHelper::TryGetLanguageText(key)) return time;
  // Collects the composed string without a widget. It drops the font calls, so ShowTime has to set
  // the font itself.
  struct Captured : LocalizedText {
    std::string text;
    void SetText(const std::string& t) override { text = t; }
    void SetFont(const std::string&) override {}
    void SetFontSize(std::int32_t) override {}
  } captured;
  LanguageHelper::SetLanguageText(captured, key, std::nullopt, std::nullopt, {}, {}, time, format == Format::Map);
  return captured.text;
}

void ActivityCountdown::ShowTime(engine::Text* text, const std::string& key, std::int64_t seconds, Format format) {
  if (!text) return;
  text->SetText(Compose(key, seconds, format));
  TextLocalizer(*text).SetFont(LanguageHelper::CurrentFont());
}

void ActivityCountdown::Start(std::int64_t seconds) {
  remainTime = seconds;
  mEnded = false;
  CancelInvoke(kTick);
  // The first tick shows the time at once; the next ones follow a second apart.
  Tick();
  InvokeRepeating(kTick, kTickSeconds, kTickSeconds, [this] { Tick(); });
}

void ActivityCountdown::Stop() { CancelInvoke(kTick); }

bool ActivityCountdown::Running() const { return IsInvoking(kTick); }

void ActivityCountdown::OnEnable() {
  // Without remainSource a countdown that was disabled stays stopped until Start is called again.
  if (remainSource) Start(remainSource());
}

void ActivityCountdown::OnDisable() { Stop(); }

engine::Text* ActivityCountdown::Target() {
  if (engine::Text* t = text.get()) return t;
  return gameObject()->GetComponent<engine::Text>();
}

void ActivityCountdown::Tick() {
  // Start(3) shows 3, 2 and 1 on successive ticks; the fourth tick finds 0 and ends the countdown.
  if (remainTime > 0) {
    ShowTime(Target(), key, remainTime, format);
    --remainTime;
    return;
  }
  if (zerosAtEnd) ShowTime(Target(), key, 0, format);
  if (!mEnded) {
    // Ticks go on after the end, so this flag limits onEnd to one run per Start. It is set before
    // the call because onEnd may call Start, which clears it.
    mEnded = true;
    if (onEnd) onEnd();
  }
}

}  // namespace bubble
