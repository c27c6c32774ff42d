/*
 * Plays through the current backend with one main voice, where a voice_ of 0 means none, and a
 * list of overlapping one-shots. Changes of mute or volume are pushed to all of these voices at
 * once by ApplyVolume.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/AudioBackend.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  AudioBackend& backend = AudioBackend::Current();
  if (voice_) backend.SetVolume(voice_, Effective(1.f));
  // Each one-shot keeps its own scale, so its loudness can be worked out again from the new
  // settings.
  for (auto& s : oneShots_) backend.SetVolume(s.voice, Effective(s.scale));
}

void AudioSource::Play() {
  if (!clip_) {
    Log::Warning("AudioSource on ", gameObject() ? gameObject()->name() : std::string("?"), " has no clip to play");
    return;
  }
  AudioBackend& backend = AudioBackend::Current();
  // Storing the new id drops the old one, so a voice left running here could no longer be stopped.
  if (voice_) backend.Stop(voice_);
  voice_ = backend.Play(*clip_, Effective(1.f), loop_, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!clip) {
    Log::Warning("PlayOneShot without a clip");
    return;
  }
  AudioBackend& backend = AudioBackend::Current();
  // Finished one-shots are dropped at each new one, which keeps the list from growing with every
  // sound played.
  std::erase_if(oneShots_, [&](const OneShot& s) { return !backend.IsPlaying(s.voice); });
  if (int v = backend.Play(*clip, Effective(volumeScale), false, true)) oneShots_.push_back({v, volumeScale});
}

void AudioSource::Stop() {
  AudioBackend& backend = AudioBackend::Current();
  if (voice_) backend.Stop(voice_);
  voice_ = 0;
  for (auto& s : oneShots_) backend.Stop(s.voice);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  AudioBackend& backend = AudioBackend::Current();
  if (voice_ && backend.IsPlaying(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return backend.IsPlaying(s.voice); });
}

}  // namespace engine
