#pragma once
// The device audio backend: plays clips through SDL2_mixer channels. Made by
// AudioBackend::UseSdl, which opens the device; the device closes with the backend.

#include <map>
#include <memory>
#include <vector>

#include "engine/AudioBackend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
 public:
  /// Opens the device; check `ok()` before use.
  SdlAudioBackend();
  ~SdlAudioBackend() override;
  bool ok() const { return ok_; }

  const char* name() const override { return "sdl"; }
  std::shared_ptr<void> LoadClip(const std::filesystem::path& file) override;
  int Play(const AudioClip& clip, float volume, bool loop, bool oneShot) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

 private:
  struct Voice {
    int channel = -1;
    std::shared_ptr<void> chunk;  // kept until the channel is reused, so it is never freed mid-play
  };
  int ChannelOf(int voice) const;

  bool ok_ = false;
  bool ownsSubsystem_ = false;
  std::map<int, Voice> voices_;
  std::vector<int> channelVoice_;  // the voice each channel last played
  int nextVoice_ = 1;
};

}  // namespace engine
