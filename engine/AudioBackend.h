#pragma once
// Where sounds go: the device (SdlAudioBackend, through SDL2_mixer) in the window, or a
// recording null backend headless and in tests. One backend serves the process; it is chosen
// at start-up, before the first sound plays, and stays until Shutdown.
//
// Voices are the backend's playing sounds, named by ids it hands out; an id of a finished or
// stopped voice stays valid to ask about (it reads as not playing).

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioClip;
class NullAudioBackend;

class AudioBackend {
 public:
  AudioBackend();
  virtual ~AudioBackend() = default;
  AudioBackend(const AudioBackend&) = delete;
  AudioBackend& operator=(const AudioBackend&) = delete;

  virtual const char* name() const = 0;
  /// The backend's data for a file; null when it cannot play it.
  virtual std::shared_ptr<void> LoadClip(const std::filesystem::path& file) = 0;
  /// Starts a voice of a clip at a volume (0..1), once or looping; returns its id, 0 on failure.
  virtual int Play(const AudioClip& clip, float volume, bool loop, bool oneShot) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) const = 0;

  /// Distinguishes backends made one after another.
  int generation() const { return generation_; }

  /// The backend in use; the null backend until another is chosen.
  static AudioBackend& Current();
  /// Chooses a fresh recording null backend and returns it.
  static NullAudioBackend& UseNull();
  /// Opens the audio device through SDL2_mixer; false (the null backend stays) when it cannot.
  static bool UseSdl();
  /// Closes the device and returns to a null backend.
  static void Shutdown();

 private:
  int generation_;
};

}  // namespace engine
