// The launcher's booster stock: the four counts, written through to the stored settings.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Log.h"
#include "launcher/BubbleBuyType.h"
#include "launcher/Emitter.h"

namespace bubble {
namespace {

// Handing the count back lets each setter write the stored setting and its member in one
// statement, so the two hold the same number. The count is stored as given; keeping it in range is
// left to Plus.
int Store(const char* key, int count) {
  Prefs::Instance().SetInt(key, count);
  return count;
}

// Adds in 64 bits so the sum cannot overflow before it is clamped. A count of 3 with num -5 gives
// -2 and becomes 0; a count already at the int maximum stays there.
int Plus(int count, int num) {
  const std::int64_t sum = static_cast<std::int64_t>(count) + num;
  return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void Emitter::SetBombCount(int count) { bombCount = Store(PrefsKeyDef::BOMB_COUNT, count); }
void Emitter::SetBeamCount(int count) { beamCount = Store(PrefsKeyDef::BEAM_COUNT, count); }
void Emitter::SetPinwheelCount(int count) { pinwheelCount = Store(PrefsKeyDef::PINWHEEL_COUNT, count); }
void Emitter::SetBrushCount(int count) { brushCount = Store(PrefsKeyDef::BRUSH_COUNT, count); }

// Fills the members directly instead of through the setters, so loading writes nothing back to the
// settings.
void Emitter::LoadBoosterStock() {
  const Prefs& prefs = Prefs::Instance();
  bombCount = prefs.GetInt(PrefsKeyDef::BOMB_COUNT, 0);
  beamCount = prefs.GetInt(PrefsKeyDef::BEAM_COUNT, 0);
  pinwheelCount = prefs.GetInt(PrefsKeyDef::PINWHEEL_COUNT, 0);
  brushCount = prefs.GetInt(PrefsKeyDef::BRUSH_COUNT, 0);
}

// `num` is a change, not a new total: with 2 bombs, num 3 stores 5, and a negative num takes
// boosters away.
void Emitter::SetSpecialBubbleCount(int type, int num, bool useNow) {
  switch (static_cast<BubbleBuyType>(type)) {
    case BubbleBuyType::Bomb: SetBombCount(Plus(bombCount, num)); break;
    case BubbleBuyType::Beam: SetBeamCount(Plus(beamCount, num)); break;
    case BubbleBuyType::Pinwheel: SetPinwheelCount(Plus(pinwheelCount, num)); break;
    case BubbleBuyType::Brush: SetBrushCount(Plus(brushCount, num)); break;
    default:
      // Returning here leaves the stock untouched and skips the useNow message for an unknown
      // kind.
      engine::Log::Error("Emitter::SetSpecialBubbleCount: kind ", type, " is not a booster");
      return;
  }
  // interim: the bought booster goes onto the launcher with the launcher's booster work.
  if (useNow) engine::Log::Info("Booster kind ", type, " is ready; the launcher cannot fire boosters yet");
}

// An unknown kind reads as 0 without a log entry, unlike in SetSpecialBubbleCount.
int Emitter::SpecialBubbleCount(int type) const {
  switch (static_cast<BubbleBuyType>(type)) {
    case BubbleBuyType::Bomb: return bombCount;
    case BubbleBuyType::Beam: return beamCount;
    case BubbleBuyType::Pinwheel: return pinwheelCount;
    case BubbleBuyType::Brush: return brushCount;
    default: return 0;
  }
}

}  // namespace bubble
