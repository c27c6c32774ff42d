// The launcher's booster stock: the four counts, written through to the stored settings.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "launcher/Emitter.h"

namespace bubble {
namespace {

// The purchase kinds that name a booster (the others are moves).
constexpr int kBuyBomb = 0;
constexpr int kBuyBeam = 1;
constexpr int kBuyPinwheel = 4;
constexpr int kBuyBrush = 5;

int Store(const char* key, int count) {
  Prefs::Instance().SetInt(key, count);
  return count;
}

int Plus(int count, int num) {
  const std::int64_t sum = static_cast<std::int64_t>(count) + num;
  return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void Emitter::SetBombCount(int count) { bombCount = Store(PrefsKeyDef::BOMB_COUNT, count); }
void Emitter::SetBeamCount(int count) { beamCount = Store(PrefsKeyDef::BEAM_COUNT, count); }
void Emitter::SetPinwheelCount(int count) { pinwheelCount = Store(PrefsKeyDef::PINWHEEL_COUNT, count); }
void Emitter::SetBrushCount(int count) { brushCount = Store(PrefsKeyDef::BRUSH_COUNT, count); }

void Emitter::LoadBoosterStock() {
  const Prefs& prefs = Prefs::Instance();
  bombCount = prefs.GetInt(PrefsKeyDef::BOMB_COUNT, 0);
  beamCount = prefs.GetInt(PrefsKeyDef::BEAM_COUNT, 0);
  pinwheelCount = prefs.GetInt(PrefsKeyDef::PINWHEEL_COUNT, 0);
  brushCount = prefs.GetInt(PrefsKeyDef::BRUSH_COUNT, 0);
}

void Emitter::SetSpecialBubbleCount(int type, int num, bool /*useNow*/) {
  switch (type) {
    case kBuyBomb: SetBombCount(Plus(bombCount, num)); break;
    case kBuyBeam: SetBeamCount(Plus(beamCount, num)); break;
    case kBuyPinwheel: SetPinwheelCount(Plus(pinwheelCount, num)); break;
    case kBuyBrush: SetBrushCount(Plus(brushCount, num)); break;
    default: break;
  }
}

}  // namespace bubble
