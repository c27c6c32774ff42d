#pragma once
// The headless audio backend: plays nothing and records every request, so tests can assert on
// what the game played. A voice of a clip plays for the clip's length on the clock it is given
// (the current World's unscaled time by default); a looping one until stopped.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"

namespace engine {

struct AudioRecord {
  enum class Kind { Play, OneShot, Stop, Volume };
  Kind kind = Kind::Play;
  double time = 0.0;
  std::string clip;
  float volume = 1.f;
  bool loop = false;
  int voice = 0;
};

class NullAudioBackend : public AudioBackend {
 public:
  NullAudioBackend();

  const char* name() const override { return "null"; }
  std::shared_ptr<void> LoadClip(const std::filesystem::path& file) override;
  int Play(const AudioClip& clip, float volume, bool loop, bool oneShot) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

  /// Every request so far, in order.
  const std::vector<AudioRecord>& records() const { return records_; }
  /// The clip names of the Play and OneShot records, in order.
  std::vector<std::string> PlayedClips() const;
  void ClearRecords() { records_.clear(); }
  /// Replaces the clock voices are timed by (seconds).
  void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

 private:
  struct Voice {
    double start = 0.0;
    double length = 0.0;
    bool loop = false;
    bool stopped = false;
  };
  double Now() const;

  std::function<double()> clock_;
  std::vector<AudioRecord> records_;
  std::map<int, Voice> voices_;
  std::map<int, std::string> voiceClips_;
  int nextVoice_ = 1;
};

}  // namespace engine
