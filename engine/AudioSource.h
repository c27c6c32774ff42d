#pragma once
// A sound source on an object: one clip played with Play (once or looping), any number of
// one-shot sounds over it, a volume and a mute flag. Plays through AudioBackend::Current().
//
// Every call takes effect at once. A muted source keeps playing, silently, so unmuting makes it
// heard where it is. Disabling or destroying the source stops its sounds.

#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  /// Sets the clip Play uses; what plays goes on until the next Play or Stop.
  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  bool loop() const { return loop_; }
  /// Takes effect at the next Play.
  void SetLoop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  float volume() const { return volume_; }
  /// Clamped to [0, 1].
  void SetVolume(float volume);

  /// Plays the clip from its start, stopping what Play started before. Without a clip, logs a
  /// warning and does nothing.
  void Play();
  /// Plays a clip once over whatever plays, at the source's volume times `volumeScale`.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.f);
  /// Stops the clip and every one-shot sound.
  void Stop();
  /// True while the clip or a one-shot sound of this source plays.
  bool isPlaying() const;

  void OnDisable() override { Stop(); }

 private:
  float Effective(float scale) const { return mute_ ? 0.f : volume_ * scale; }
  void ApplyVolume();

  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  bool mute_ = false;
  float volume_ = 1.f;
  int voice_ = 0;
  struct OneShot {
    int voice;
    float scale;
  };
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
