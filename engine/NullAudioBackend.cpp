/*
 * Imitates playback with clock arithmetic. Play stores a start time and length under a new voice
 * id, and IsPlaying compares them with the clock when asked, so nothing needs a per-frame update.
 * Stop and SetVolume check IsPlaying first, so requests for unknown or finished voices leave no
 * record.
 */
#include "engine/NullAudioBackend.h"

#include "engine/AudioClip.h"
#include "engine/World.h"

namespace engine {

NullAudioBackend::NullAudioBackend()
    : clock_([] {
        // Looked up on each reading, so the backend can be created before any World exists; until
        // then the time is 0.
        World* w = World::Current();
        return w ? w->time().unscaledTime : 0.0;
      }) {}

double NullAudioBackend::Now() const { return clock_ ? clock_() : 0.0; }

std::shared_ptr<void> NullAudioBackend::LoadClip(const std::filesystem::path& file) {
  // The clip data is just the path: the file is not opened, so a missing one is not noticed here.
  return std::make_shared<std::filesystem::path>(file);
}

int NullAudioBackend::Play(const AudioClip& clip, float volume, bool loop, bool oneShot) {
  int id = nextVoice_++;
  voices_[id] = {Now(), clip.length(), loop, false};
  voiceClips_[id] = clip.name();
  records_.push_back({oneShot ? AudioRecord::Kind::OneShot : AudioRecord::Kind::Play, Now(), clip.name(), volume, loop, id});
  return id;
}

void NullAudioBackend::Stop(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !IsPlaying(voice)) return;  // a finished voice needs no stop
  // The entry stays in the map, marked, so a second Stop is ignored.
  it->second.stopped = true;
  records_.push_back({AudioRecord::Kind::Stop, Now(), voiceClips_[voice], 0.f, it->second.loop, voice});
}

void NullAudioBackend::SetVolume(int voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !IsPlaying(voice)) return;
  records_.push_back({AudioRecord::Kind::Volume, Now(), voiceClips_[voice], volume, it->second.loop, voice});
}

bool NullAudioBackend::IsPlaying(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.stopped) return false;
  // Frame lengths summed on the clock fall a hair short of the end time they reach.
  constexpr double kClockEpsilon = 1e-9;
  // A 0.5 second clip started at 2.0 has ended when the clock reads 2.4999999999, as the epsilon
  // carries it past 2.5.
  return it->second.loop || Now() + kClockEpsilon < it->second.start + it->second.length;
}

std::vector<std::string> NullAudioBackend::PlayedClips() const {
  std::vector<std::string> out;
  for (const auto& r : records_)
    if (r.kind == AudioRecord::Kind::Play || r.kind == AudioRecord::Kind::OneShot) out.push_back(r.clip);
  return out;
}

}  // namespace engine
