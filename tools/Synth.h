#pragma once
// Renders the sounds of the sound table: simple deterministic synthesis, mono floats in [-1, 1].

#include "tools/SoundTable.h"

#include <vector>

namespace tools {

class Synth {
 public:
  static constexpr int kSampleRate = 44100;

  /// The samples of `entry` at kSampleRate, normalised to a common loudness. The same entry
  /// always gives the same samples: noise is seeded from the path. A Music entry's length is
  /// a whole number of beats and it wraps into itself, so it loops without a seam.
  static std::vector<float> Render(const SoundEntry& entry);
};

}  // namespace tools
