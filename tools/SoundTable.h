#pragma once
// The list of placeholder sounds the build generates: resource path -> recipe and pitch.
// Adding a sound is one more row in SoundTable.cpp.

#include <string>
#include <vector>

namespace tools {

/// How a sound is synthesised (see Synth.cpp).
enum class Recipe {
  Pop,        // short sine with a falling pitch and a click: bubbles bursting
  Click,      // a few milliseconds of tone and noise: buttons, collisions
  Thud,       // low falling tone: stamps, landings
  Whoosh,     // noise through a sweeping band filter: shots, swishes, windows opening
  Coin,       // two quick bright notes
  Chime,      // bell partials with long decay
  Arpeggio,   // three rising notes: starts, items, energy
  RiseSweep,  // a tone gliding up: charging
  FallSweep,  // a tone gliding down: drops, black holes
  Boom,       // low noise and a falling sine: explosions
  Zap,        // a falling saw buzz with noise: lightning, beams
  Crack,      // bursts of bright noise: ice, breaking
  Flap,       // two soft noise puffs: wings
  Splat,      // wet low noise with a falling tone: slime
  Whirr,      // fluttering noise: pinwheels
  WinJingle,  // a rising major phrase
  LoseJingle, // a falling phrase
  Music,      // a seamless loop: chords, bass, melody and a soft beat
};

struct SoundEntry {
  std::string path;       // resource path without extension; the file is path + ".wav"
  Recipe recipe = Recipe::Click;
  float pitch = 440.f;    // base frequency in Hz (for Music: the key's root)
  float seconds = 0.3f;   // length (for Music: ignored, the loop length follows the tempo)
  int tempo = 120;        // Music only: beats per minute
};

class SoundTable {
 public:
  /// Every sound to generate, in a fixed order; paths are unique.
  static std::vector<SoundEntry> Entries();
};

}  // namespace tools
