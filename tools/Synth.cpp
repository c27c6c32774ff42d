/*
 * Turns one sound entry into a buffer of float samples computed from oscillators, filtered noise
 * and decay envelopes. Render seeds a noise generator from the entry's path, picks a recipe by the
 * entry's kind and then levels the result. Short effects mostly go through Generate, which asks a
 * function for one sample after another, while tunes are built by AddNote, which mixes separate
 * notes into a silent buffer. Effects are faded at both ends before levelling; music skips the
 * fade because it has to loop. Equal entries give equal samples, since the seed is the sole source
 * of randomness.
 */
#include "tools/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>

namespace tools {
namespace {

constexpr float kTwoPi = 6.28318531f;
constexpr float kRate = static_cast<float>(Synth::kSampleRate);
constexpr float kEffectPeak = 0.8f;
constexpr float kMusicPeak = 0.7f;
constexpr float kFadeInSeconds = 0.001f;  // effects start and end at silence so they cannot click
constexpr float kFadeOutSeconds = 0.005f;
// The chord table in Music has one row per bar. Raising this without adding rows leaves
// zero-filled chords, which sound the root three times.
constexpr int kMusicBars = 4;
constexpr int kBeatsPerBar = 4;

// A xorshift generator: each value depends on all earlier draws, so adding or removing one draw
// changes everything drawn after it.
class Noise {
 public:
  explicit Noise(std::string_view seedText) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (char ch : seedText) h = (h ^ static_cast<std::uint8_t>(ch)) * 16777619u;
    // Shifts and xors turn zero into zero, so a zero hash would give the same output for ever; it
    // is replaced by 1.
    mState = h == 0 ? 1u : h;
  }
  /// A uniform value in [-1, 1].
  float Next() {
    mState ^= mState << 13;
    mState ^= mState >> 17;
    mState ^= mState << 5;
    return static_cast<float>(mState) / 2147483647.5f - 1.f;
  }

 private:
  std::uint32_t mState;
};

// A state-variable filter; one instance per voice keeps its memory.
class BandFilter {
 public:
  struct Out {
    float low, band, high;
  };
  // Must run once per sample, in time order, because low and band carry over between calls.
  // Capping the cutoff at a sixth of the sample rate keeps f at 2 * sin(pi / 6) = 1 or below. A
  // smaller damping makes the band around the cutoff ring more.
  Out Step(float in, float cutoffHz, float damping = 0.7f) {
    const float f = 2.f * std::sin(3.14159265f * std::min(cutoffHz, kRate / 6.f) / kRate);
    mLow += f * mBand;
    // Uses the new low but the band from the previous step; reordering these updates changes the
    // filter's response.
    const float high = in - mLow - damping * mBand;
    mBand += f * high;
    return {mLow, mBand, high};
  }

 private:
  float mLow = 0.f;
  float mBand = 0.f;
};

// The factor is 2 / pi: asin gives -pi/2 to pi/2, which this scales to -1 to 1.
float Triangle(float phase) { return 0.63661977f * std::asin(std::sin(phase)); }
// Using floor keeps the result in -1 to 1 for negative phases too, which Zap can produce when its
// jitter turns the frequency negative.
float Saw(float phase) { return 2.f * (phase / kTwoPi - std::floor(phase / kTwoPi + 0.5f)); }
// Frequency ratio for a step of n semitones: 12 gives 2, an octave up, and -12 gives 0.5.
float Semitones(float n) { return std::pow(2.f, n / 12.f); }
float Attack(float t, float seconds) { return std::min(1.f, t / seconds); }

// At least one sample, so a zero length still yields a buffer that AddNote can take a remainder
// by.
int SampleCount(float seconds) { return std::max(1, static_cast<int>(std::lround(seconds * kRate))); }

// Fills the buffer from a function of time, keeping the oscillator phase outside.
std::vector<float> Generate(float seconds, const std::function<float(float)>& sampleAt) {
  std::vector<float> out(static_cast<std::size_t>(SampleCount(seconds)));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = sampleAt(static_cast<float>(i) / kRate);
  return out;
}

// Adds one note of `length` samples from `start`, wrapping past the end so loops stay seamless.
void AddNote(std::vector<float>& buffer, long start, long length, const std::function<float(float)>& voice) {
  const long n = static_cast<long>(buffer.size());
  for (long i = 0; i < length; ++i) {
    // The second remainder brings a negative position back into range: with n = 10, -3 becomes 7.
    const long at = ((start + i) % n + n) % n;
    buffer[static_cast<std::size_t>(at)] += voice(static_cast<float>(i) / kRate);
  }
}

// An envelope that decays and reaches exactly zero at `length` seconds.
float Pluck(float t, float decay, float length) {
  const float x = std::clamp(t / length, 0.f, 1.f);
  // The last factor stays near 1 for most of the note and then drops quickly: 0.94 at half length,
  // 0 at the end. The length must be above zero.
  return Attack(t, 0.004f) * std::exp(-t / decay) * (1.f - x * x * x * x);
}

std::vector<float> Pop(const SoundEntry& e, Noise& noise) {
  float phase = 0.f;
  return Generate(e.seconds, [&](float t) {
    // The phase is summed step by step because the frequency moves, here from the full pitch down
    // towards 45% of it; multiplying a changing frequency by t would bend the pitch differently.
    phase += kTwoPi * e.pitch * (0.45f + 0.55f * std::exp(-t / 0.02f)) / kRate;
    return std::sin(phase) * Attack(t, 0.002f) * std::exp(-t / 0.035f) + noise.Next() * 0.3f * std::exp(-t / 0.003f);
  });
}

std::vector<float> Click(const SoundEntry& e, Noise& noise) {
  return Generate(e.seconds, [&](float t) {
    return (std::sin(kTwoPi * e.pitch * t) * 0.6f + noise.Next() * 0.4f) * Attack(t, 0.0005f) * std::exp(-t / 0.008f);
  });
}

std::vector<float> Thud(const SoundEntry& e, Noise& noise) {
  float phase = 0.f;
  BandFilter filter;
  return Generate(e.seconds, [&](float t) {
    phase += kTwoPi * e.pitch * (0.5f + 0.5f * std::exp(-t / 0.04f)) / kRate;
    const float body = std::sin(phase) * Attack(t, 0.002f) * std::exp(-t / (e.seconds * 0.3f));
    return body + filter.Step(noise.Next(), 600.f).low * 0.6f * std::exp(-t / 0.01f);
  });
}

std::vector<float> Whoosh(const SoundEntry& e, Noise& noise) {
  BandFilter filter;
  return Generate(e.seconds, [&](float t) {
    const float x = t / e.seconds;
    // The power of 0.6 moves the swell's peak forward: the sine tops out where x^0.6 = 0.5, about
    // 31% into the sound.
    const float shape = std::pow(std::sin(3.14159265f * std::pow(x, 0.6f)), 2.f);
    return filter.Step(noise.Next(), e.pitch * (0.5f + 1.5f * x), 0.5f).band * shape;
  });
}

std::vector<float> Coin(const SoundEntry& e, Noise&) {
  constexpr float kFirstNoteSeconds = 0.07f;
  return Generate(e.seconds, [&](float t) {
    const bool second = t >= kFirstNoteSeconds;
    // Five semitones up is a ratio of about 1.335, so a pitch of 1000 is followed by 1335. The
    // envelope restarts through dt; a sound shorter than 0.07 s has just the first note.
    const float f = second ? e.pitch * Semitones(5.f) : e.pitch;
    const float dt = second ? t - kFirstNoteSeconds : t;
    const float env = Attack(dt, 0.002f) * std::exp(-dt / (second ? 0.1f : 0.05f));
    const float x = kTwoPi * f * t;
    return (std::sin(x) + 0.3f * std::sin(3.f * x)) * env;
  });
}

std::vector<float> Chime(const SoundEntry& e, Noise&) {
  // Apart from the first, the ratios are not whole numbers, which gives a bell-like tone. Higher
  // partials are quieter and die sooner, and the decays scale with the entry's length.
  constexpr std::array<float, 4> kPartials{1.f, 2.76f, 5.4f, 8.93f};
  constexpr std::array<float, 4> kLevels{1.f, 0.5f, 0.25f, 0.12f};
  constexpr std::array<float, 4> kDecays{0.35f, 0.2f, 0.12f, 0.08f};
  return Generate(e.seconds, [&](float t) {
    float s = 0.f;
    for (std::size_t i = 0; i < kPartials.size(); ++i)
      s += kLevels[i] * std::sin(kTwoPi * e.pitch * kPartials[i] * t) * std::exp(-t / (kDecays[i] * e.seconds));
    return s * Attack(t, 0.002f);
  });
}

std::vector<float> Arpeggio(const SoundEntry& e, Noise&) {
  constexpr std::array<float, 3> kSteps{0.f, 4.f, 7.f};
  std::vector<float> out(static_cast<std::size_t>(SampleCount(e.seconds)), 0.f);
  const long step = static_cast<long>(out.size()) / 4;
  for (std::size_t i = 0; i < kSteps.size(); ++i) {
    const float f = e.pitch * Semitones(kSteps[i]);
    const long start = step * static_cast<long>(i);
    // Each note rings to the end of the buffer and no further, so AddNote does not wrap it into
    // the start. Starts fall at 0, 1/4 and 2/4 of the length, leaving the last half for the
    // finished chord.
    const long length = static_cast<long>(out.size()) - start;
    AddNote(out, start, length, [&](float t) {
      const float x = kTwoPi * f * t;
      return (std::sin(x) + 0.25f * std::sin(2.f * x)) * Pluck(t, 0.12f, static_cast<float>(length) / kRate);
    });
  }
  return out;
}

std::vector<float> Sweep(const SoundEntry& e, float endRatio) {
  float phase = 0.f;
  return Generate(e.seconds, [&](float t) {
    const float x = t / e.seconds;
    // Glides by equal ratios, from the pitch to pitch * endRatio, with a 2% vibrato at 7 Hz. With
    // endRatio 2.5, a pitch of 400 ends near 1000.
    const float f = e.pitch * std::pow(endRatio, x) * (1.f + 0.02f * std::sin(kTwoPi * 7.f * t));
    phase += kTwoPi * f / kRate;
    const float env = Attack(t, 0.01f) * std::min(1.f, (1.f - x) / 0.2f);
    return (std::sin(phase) + 0.3f * Triangle(2.f * phase)) * env;
  });
}

std::vector<float> Boom(const SoundEntry& e, Noise& noise) {
  BandFilter filter;
  float phase = 0.f;
  return Generate(e.seconds, [&](float t) {
    const float x = t / e.seconds;
    // The cutoff falls from 2000 Hz to 100 Hz over the sound, so the noise darkens as it fades.
    const float rumble = filter.Step(noise.Next(), 2000.f * std::pow(0.05f, x), 1.f).low;
    phase += kTwoPi * e.pitch * (1.f + 2.f * std::exp(-t / 0.05f)) / kRate;
    return (rumble * 1.5f + std::sin(phase)) * Attack(t, 0.003f) * std::exp(-t / (e.seconds * 0.28f));
  });
}

std::vector<float> Zap(const SoundEntry& e, Noise& noise) {
  float phase = 0.f;
  float jitter = 0.f;
  return Generate(e.seconds, [&](float t) {
    // Follows the noise by 1% per sample, which leaves a slow wander for the pitch instead of
    // hiss.
    jitter += (noise.Next() - jitter) * 0.01f;
    phase += kTwoPi * e.pitch * std::exp(-3.f * t / e.seconds) * (1.f + 3.f * jitter) / kRate;
    return (Saw(phase) * 0.7f + noise.Next() * 0.3f) * Attack(t, 0.002f) * std::exp(-t / (e.seconds * 0.35f));
  });
}

std::vector<float> Crack(const SoundEntry& e, Noise& noise) {
  constexpr std::array<float, 4> kBursts{0.f, 0.1f, 0.23f, 0.4f};  // of the length
  BandFilter filter;
  return Generate(e.seconds, [&](float t) {
    float env = 0.f, ring = 0.f;
    // Bursts that have begun add up, each with its own clock dt. In a one-second sound they start
    // at 0, 0.1, 0.23 and 0.4 s.
    for (float b : kBursts) {
      const float dt = t - b * e.seconds;
      if (dt < 0.f) continue;
      env += std::exp(-dt / 0.012f);
      ring += std::exp(-dt / 0.03f) * (std::sin(kTwoPi * e.pitch * dt) + 0.5f * std::sin(kTwoPi * e.pitch * 1.51f * dt));
    }
    return filter.Step(noise.Next(), e.pitch).high * env + 0.15f * ring;
  });
}

std::vector<float> Flap(const SoundEntry& e, Noise& noise) {
  constexpr float kPuffSeconds = 0.08f;
  BandFilter filter;
  return Generate(e.seconds, [&](float t) {
    float env = 0.f;
    // The second puff starts at 45% of the length. Below about 0.18 s the two overlap and their
    // envelopes add.
    for (float start : {0.f, e.seconds * 0.45f}) {
      const float x = (t - start) / kPuffSeconds;
      if (x >= 0.f && x < 1.f) env += std::sin(3.14159265f * x);
    }
    return filter.Step(noise.Next(), e.pitch, 1.2f).band * env;
  });
}

std::vector<float> Splat(const SoundEntry& e, Noise& noise) {
  BandFilter filter;
  float phase = 0.f;
  return Generate(e.seconds, [&](float t) {
    const float x = t / e.seconds;
    const float wet = filter.Step(noise.Next(), 800.f * std::pow(0.25f, x), 0.8f).low;
    phase += kTwoPi * e.pitch * (1.f + std::exp(-t / 0.03f)) / kRate;
    // A 30 Hz wobble of the level between 0.4 and 1.
    const float bubbly = 0.7f + 0.3f * std::sin(kTwoPi * 30.f * t);
    return (wet * 1.5f + 0.6f * std::sin(phase)) * bubbly * Attack(t, 0.005f) * std::exp(-t / (e.seconds * 0.3f));
  });
}

std::vector<float> Whirr(const SoundEntry& e, Noise& noise) {
  BandFilter filter;
  return Generate(e.seconds, [&](float t) {
    const float x = t / e.seconds;
    // Squaring narrows the 18 Hz pulses and widens the quiet gaps between them.
    const float flutter = std::pow(0.5f + 0.5f * std::sin(kTwoPi * 18.f * t), 2.f);
    const float env = std::min(1.f, x / 0.15f) * std::min(1.f, (1.f - x) / 0.3f);
    return filter.Step(noise.Next(), e.pitch * (0.8f + 0.4f * x), 0.6f).band * flutter * env;
  });
}

std::vector<float> Jingle(const SoundEntry& e, std::initializer_list<float> steps, float noteSeconds, bool bright) {
  std::vector<float> out(static_cast<std::size_t>(SampleCount(e.seconds)), 0.f);
  const long noteSamples = SampleCount(noteSeconds);
  long start = 0;
  std::size_t index = 0;
  for (float step : steps) {
    const bool last = ++index == steps.size();
    // Effects end with the buffer: a note must not wrap round into the start as loops do.
    const long remaining = static_cast<long>(out.size()) - start;
    // Notes start one slot apart but ring for two, so neighbours overlap; the last one takes
    // whatever is left of the buffer.
    const long length = last ? remaining : std::min(noteSamples * 2, remaining);
    // A buffer too short for the tune drops the remaining notes.
    if (length <= 0) break;
    const float f = e.pitch * Semitones(step);
    AddNote(out, start, length, [&](float t) {
      const float vibrato = last ? 1.f + 0.01f * std::sin(kTwoPi * 5.f * t) : 1.f;
      const float x = kTwoPi * f * vibrato * t;
      // The bright tone is the first three terms of a square wave; the other is a softer triangle.
      const float tone = bright ? std::sin(x) + std::sin(3.f * x) / 3.f + std::sin(5.f * x) / 5.f : Triangle(x);
      return tone * Pluck(t, last ? 0.5f : 0.18f, static_cast<float>(length) / kRate);
    });
    start += noteSamples;
  }
  return out;
}

// The length comes from the tempo, not from the entry's seconds: at 120 beats a minute, 16 beats
// make 8 seconds. Rounding the beat to whole samples first keeps every bar the same size. Melody
// and drums draw from one noise generator, so changing either alters the notes picked in later
// bars.
std::vector<float> Music(const SoundEntry& e, Noise& noise) {
  const long beat = std::lround(kRate * 60.f / static_cast<float>(std::max(e.tempo, 1)));
  const long bar = beat * kBeatsPerBar;
  std::vector<float> out(static_cast<std::size_t>(bar * kMusicBars), 0.f);
  const float beatSeconds = static_cast<float>(beat) / kRate;

  // I - vi - IV - V, as semitones above the root.
  constexpr std::array<std::array<float, 3>, kMusicBars> kChords{{{0, 4, 7}, {-3, 0, 4}, {5, 9, 12}, {7, 11, 14}}};
  for (int b = 0; b < kMusicBars; ++b) {
    const auto& chord = kChords[static_cast<std::size_t>(b)];
    const long barStart = bar * b;
    const float barSeconds = static_cast<float>(bar) / kRate;
    for (float step : chord) {  // pad
      const float f = e.pitch * Semitones(step);
      AddNote(out, barStart, bar, [&](float t) {
        const float env = std::min(1.f, t / 0.08f) * std::min(1.f, (barSeconds - t) / 0.15f);
        return 0.09f * (std::sin(kTwoPi * f * t) + 0.2f * std::sin(kTwoPi * 2.f * f * t)) * env;
      });
    }
    for (int q = 0; q < kBeatsPerBar; ++q) {  // bass on every beat
      // The chord's root an octave down, with the fourth beat a fifth higher to lead into the next
      // bar.
      const float f = e.pitch * 0.5f * Semitones(chord[0] + (q == 3 ? 7.f : 0.f));
      AddNote(out, barStart + beat * q, beat, [&](float t) {
        return 0.35f * (std::sin(kTwoPi * f * t) + 0.3f * std::sin(kTwoPi * 2.f * f * t)) * Pluck(t, 0.25f, beatSeconds);
      });
    }
    for (int eighth = 0; eighth < kBeatsPerBar * 2; ++eighth) {  // melody on chord tones
      // Values are uniform in -1 to 1, so about one slot in five is a rest.
      if (std::fabs(noise.Next()) < 0.2f) continue;  // a few rests keep it from droning
      // Maps the draw to 0..3, and the remainder folds the extreme 3 back to 0. A draw of 0.5
      // gives 2.25, so chord tone 2.
      const int pick = static_cast<int>((noise.Next() + 1.f) * 1.5f) % 3;
      const float step = chord[static_cast<std::size_t>(pick)] + 12.f;
      const float f = e.pitch * Semitones(step);
      // Notes last a beat but start half a beat apart. The final slot of the last bar therefore
      // runs half a beat past the end, and AddNote carries that tail into the start of the loop.
      AddNote(out, barStart + beat * eighth / 2, beat, [&](float t) {
        return 0.25f * Triangle(kTwoPi * f * t) * Pluck(t, 0.15f, beatSeconds);
      });
    }
    for (int q = 0; q < kBeatsPerBar; ++q) {
      const long at = barStart + beat * q;
      if (q % 2 == 0) {  // kick
        AddNote(out, at, beat / 2, [&](float t) {
          const float f = 45.f + 65.f * std::exp(-t / 0.03f);
          return 0.5f * std::sin(kTwoPi * f * t) * Pluck(t, 0.12f, beatSeconds * 0.5f);
        });
      } else {  // snare
        AddNote(out, at, beat / 2, [&](float t) { return 0.12f * noise.Next() * Pluck(t, 0.06f, beatSeconds * 0.5f); });
      }
      AddNote(out, at + beat / 2, beat / 4, [&](float t) {  // hat on the off-beat
        return 0.06f * noise.Next() * Pluck(t, 0.02f, beatSeconds * 0.25f);
      });
    }
  }
  return out;
}

void Normalise(std::vector<float>& samples, float peak) {
  float loudest = 0.f;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  // Silence stays as it is; scaling it would divide by zero.
  if (loudest <= 0.f) return;
  for (float& s : samples) s *= peak / loudest;
}

// The first and last samples are multiplied by exactly 0. Capping each fade at half the buffer
// keeps the two from overlapping, and a single sample gets no fade at all.
void FadeEnds(std::vector<float>& samples) {
  const std::size_t in = std::min(samples.size() / 2, static_cast<std::size_t>(SampleCount(kFadeInSeconds)));
  for (std::size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(in);
  const std::size_t out = std::min(samples.size() / 2, static_cast<std::size_t>(SampleCount(kFadeOutSeconds)));
  for (std::size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

}  // namespace

std::vector<float> Synth::Render(const SoundEntry& e) {
  Noise noise(e.path);
  std::vector<float> s;
  switch (e.recipe) {
    case Recipe::Pop: s = Pop(e, noise); break;
    case Recipe::Click: s = Click(e, noise); break;
    case Recipe::Thud: s = Thud(e, noise); break;
    case Recipe::Whoosh: s = Whoosh(e, noise); break;
    case Recipe::Coin: s = Coin(e, noise); break;
    case Recipe::Chime: s = Chime(e, noise); break;
    case Recipe::Arpeggio: s = Arpeggio(e, noise); break;
    case Recipe::RiseSweep: s = Sweep(e, 2.5f); break;
    case Recipe::FallSweep: s = Sweep(e, 0.3f); break;
    case Recipe::Boom: s = Boom(e, noise); break;
    case Recipe::Zap: s = Zap(e, noise); break;
    case Recipe::Crack: s = Crack(e, noise); break;
    case Recipe::Flap: s = Flap(e, noise); break;
    case Recipe::Splat: s = Splat(e, noise); break;
    case Recipe::Whirr: s = Whirr(e, noise); break;
    case Recipe::WinJingle: s = Jingle(e, {0.f, 4.f, 7.f, 12.f}, 0.12f, true); break;
    case Recipe::LoseJingle: s = Jingle(e, {0.f, -1.f, -2.f, -5.f}, 0.28f, false); break;
    case Recipe::Music: s = Music(e, noise); break;
  }
  // Fading music would leave a dip at the loop's seam. Effects are faded first so that the peak is
  // measured on the final shape, even when the loudest sample lay inside a fade.
  if (e.recipe == Recipe::Music) {
    Normalise(s, kMusicPeak);
  } else {
    FadeEnds(s);
    Normalise(s, kEffectPeak);
  }
  return s;
}

}  // namespace tools
