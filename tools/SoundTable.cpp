/*
 * Supplies the sound generator's input as plain data: one row for each sound, giving its resource
 * path, the recipe that shapes it and the numbers that tune it. Nothing is computed or checked
 * here, so a row's values reach the caller as typed. Rows that share a recipe are told apart
 * mainly by pitch and length, which is how star1, star2 and star3 climb from 1046.5 to 1568 Hz.
 */
#include "tools/SoundTable.h"

namespace tools {

// Each call builds a new vector, so a caller may sort or change its copy without affecting the
// next call. Letter case and spaces in a path are part of the file name, as in Pinwheel or
// "piggybank unlock", and must match what asks for the sound. Two sounds may have equal values, as
// button and button_click do, but each keeps its own path.
std::vector<SoundEntry> SoundTable::Entries() {
  // Values fill SoundEntry by position: path, recipe, pitch, seconds, tempo. Pitch and seconds are
  // both floats, so swapping them still compiles. Music rows give 0 seconds because their length
  // follows the tempo in the fifth value; the other rows leave that value out and get the default
  // of 120.
  return {
      // Music loops.
      {"Audios/bgm", Recipe::Music, 261.63f, 0.f, 112},
      {"Audios/bgm_play", Recipe::Music, 293.66f, 0.f, 128},
      {"Audios/bgmxmas", Recipe::Music, 349.23f, 0.f, 120},

      // Interface.
      {"Audios/button", Recipe::Click, 1800.f, 0.05f},
      {"Audios/button_click", Recipe::Click, 1800.f, 0.05f},
      {"Audios/button_aligned_click", Recipe::Click, 1400.f, 0.05f},
      {"Audios/windows", Recipe::Whoosh, 900.f, 0.25f},
      {"Audios/start", Recipe::Arpeggio, 523.25f, 0.45f},
      {"Audios/difficulty", Recipe::LoseJingle, 330.f, 0.7f},
      {"Audios/win", Recipe::WinJingle, 523.25f, 1.2f},
      {"Audios/lose", Recipe::LoseJingle, 392.f, 1.4f},
      {"Audios/star1", Recipe::Chime, 1046.5f, 0.6f},
      {"Audios/star2", Recipe::Chime, 1318.5f, 0.6f},
      {"Audios/star3", Recipe::Chime, 1568.f, 0.7f},
      {"Audios/star_mid1", Recipe::Chime, 784.f, 0.5f},
      {"Audios/star_mid2", Recipe::Chime, 987.77f, 0.5f},
      {"Audios/star_mid3", Recipe::Chime, 1174.7f, 0.6f},
      {"Audios/gold_collect", Recipe::Coin, 987.77f, 0.35f},
      {"Audios/item", Recipe::Arpeggio, 880.f, 0.35f},
      {"Audios/energy", Recipe::Arpeggio, 659.25f, 0.35f},
      {"Audios/firework", Recipe::Boom, 90.f, 0.8f},
      {"Audios/stamp", Recipe::Thud, 140.f, 0.25f},

      // Board and launcher.
      {"Audios/pop", Recipe::Pop, 620.f, 0.15f},
      {"Audios/shoot", Recipe::Whoosh, 1400.f, 0.22f},
      {"Audios/shoot_beam", Recipe::Zap, 1500.f, 0.4f},
      {"Audios/rebound", Recipe::Click, 700.f, 0.08f},
      {"Audios/collision", Recipe::Thud, 220.f, 0.12f},
      {"Audios/drop", Recipe::FallSweep, 700.f, 0.3f},
      {"Audios/change", Recipe::RiseSweep, 500.f, 0.15f},
      {"Audios/charge", Recipe::RiseSweep, 300.f, 0.6f},
      {"Audios/chain", Recipe::Crack, 3000.f, 0.2f},
      {"Audios/boom", Recipe::Boom, 70.f, 0.7f},
      {"Audios/slime_bomb", Recipe::Splat, 160.f, 0.4f},

      // Obstacles.
      {"Audios/Obstacle/blackhole", Recipe::FallSweep, 400.f, 0.8f},
      {"Audios/Obstacle/brush", Recipe::Whoosh, 600.f, 0.4f},
      {"Audios/Obstacle/cloud", Recipe::Whoosh, 400.f, 0.45f},
      {"Audios/Obstacle/ice", Recipe::Crack, 5000.f, 0.3f},
      {"Audios/Obstacle/kite", Recipe::Whoosh, 1100.f, 0.5f},
      {"Audios/Obstacle/lightning_blast", Recipe::Zap, 900.f, 0.6f},
      {"Audios/Obstacle/lightning_shoot", Recipe::Zap, 1800.f, 0.35f},
      {"Audios/Obstacle/Pinwheel", Recipe::Whirr, 1200.f, 0.6f},
      {"Audios/Obstacle/Random_mine", Recipe::Boom, 60.f, 0.7f},
      {"Audios/Obstacle/slimebomb", Recipe::Splat, 120.f, 0.45f},
      {"Audios/Obstacle/spike", Recipe::Click, 2500.f, 0.1f},
      {"Audios/Obstacle/wings_change", Recipe::Flap, 800.f, 0.3f},
      {"Audios/Obstacle/wings_fly", Recipe::Flap, 1000.f, 0.25f},
      {"Audios/Obstacle/binary_stone", Recipe::Pop, 300.f, 0.15f},
      {"Audios/Obstacle/colorchange", Recipe::RiseSweep, 700.f, 0.25f},
      // Event pieces on bubbles.
      {"Audios/Obstacle/coin_bubble", Recipe::Coin, 1318.5f, 0.35f},
      {"Audios/Obstacle/hammer_get", Recipe::Chime, 880.f, 0.45f},
      {"Audios/Obstacle/ladybug_appear", Recipe::RiseSweep, 900.f, 0.2f},
      {"Audios/Obstacle/ladybug_die", Recipe::FallSweep, 600.f, 0.35f},
      {"Audios/Obstacle/ladybug_collect", Recipe::Arpeggio, 1046.5f, 0.3f},

      // Piggy bank.
      {"Audios/PiggyBank/piggybank unlock", Recipe::Arpeggio, 587.33f, 0.5f},
      {"Audios/PiggyBank/piggybank break", Recipe::Crack, 2500.f, 0.6f},
      {"Audios/PiggyBank/coin collect", Recipe::Coin, 1174.7f, 0.3f},
      {"Audios/PiggyBank/coin spillover", Recipe::Coin, 880.f, 0.3f},
  };
}

}  // namespace tools
