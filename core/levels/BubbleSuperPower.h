#pragma once
// The power a shot carries. The bubble entity exposes it as `Bubble::SuperPower`; it lives in
// its own header so the bubble model can name it before the entity exists.

#include <cstdint>

namespace bubble {

enum class SuperPower : std::int32_t {
  None = 0,
  Bomb = 1,
  Beam = 2,
  BlackHole = 3,
  Lightning = 4,
  Fire = 5,
  Pinwheel = 6,
  Pierce = 7,
  Kite = 8,
};

}  // namespace bubble
