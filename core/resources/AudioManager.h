#pragma once
// Plays the game's music and sound effects: one looping music source and a pool of one-shot
// sound sources on the manager's object, with the stored mute switches "bgm_mute" and
// "sound_mute". Lives on an object kept across scene loads; reached through Instance (sounds)
// or the static operations (music and muting), which do nothing while no manager lives.
//
// Clips come from "Audios/" through ResourceManager, cached, so each loads once per run; the
// manager keeps the ones it played by name, so a sound looks nothing up again. The pool
// only grows: a sound that starts while every source plays adds one, so it stays at the peak
// number of overlapping sounds. Every call takes effect at once. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}

namespace bubble {

class AudioManager : public engine::Component {
 public:
  static constexpr std::string_view kBgm = "bgm";               // the map and the start
  static constexpr std::string_view kBgmChristmas = "bgmxmas";  // in place of kBgm in the Christmas build
  static constexpr std::string_view kBgmPlay = "bgm_play";      // during a level

  /// The music of the start and the map: kBgmChristmas in the Christmas build, else kBgm.
  static std::string MapBgm();

  /// The live manager; null before one is made and after it is destroyed.
  static AudioManager* Instance() { return sInstance.get(); }

  /// Plays the music clip "Audios/" + name looped from its start, unless it already plays (then
  /// it keeps its place). A muted music source plays too, silently. A missing clip is logged.
  static void PlayBgm(const std::string& name);
  /// Plays the clip "Audios/" + name once on a free source, unless "sound_mute" is stored (then
  /// nothing is loaded). A missing clip is logged and plays nothing.
  void PlaySound(std::string_view name);
  /// PlaySound on the manager when one exists; nothing without one (a board or a dialog played
  /// on its own).
  static void Play(std::string_view name) {
    if (AudioManager* audio = Instance()) audio->PlaySound(name);
  }
  /// PlaySound of obstacleSoundDir + name.
  void PlayObstacleSound(const std::string& name);
  /// Sets the mute flag of every pooled sound source (not the music source).
  static void ChangeSound(bool state);
  /// The first pooled source that is not playing; a new unmuted, non-looping one when all play.
  engine::AudioSource* GetUsableAudio();

  /// The music source (the settings dialog reads and flips its mute flag); null without manager.
  static engine::AudioSource* BgmAudioSource();
  /// The pooled sound sources in the order they joined; element 0's mute flag is the sound state.
  static std::vector<engine::AudioSource*> SoundAudioSources();

  std::string obstacleSoundDir = "Obstacle/";

  void Awake() override;
  void OnDestroy() override;

 private:
  // "sound_mute", read on every sound: kept until a stored value changes.
  bool SoundMuted();
  // The clip of a sound, kept by name once loaded (until the resource cache is cleared): a
  // sound then builds no path and looks nothing up. Null (logged) when missing.
  std::shared_ptr<const engine::AudioClip> SoundClip(std::string_view name);

  static inline engine::Handle<AudioManager> sInstance;
  std::uint64_t muteReadAt_ = 0;  // SettingsStore::ChangeCount() when read; 0: never
  bool soundMuted_ = false;
  struct KeptClip {
    std::string name;
    std::shared_ptr<const engine::AudioClip> clip;
  };
  std::vector<KeptClip> clips_;          // the game plays a few dozen sounds
  std::uint64_t clipsGeneration_ = 0;  // Resources::cacheGeneration() they were loaded in

  engine::Handle<engine::AudioSource> m_BgmAudioSource;
  std::vector<engine::Handle<engine::AudioSource>> m_SoundAudioSource;
};

}  // namespace bubble
