#include "core/resources/AudioManager.h"

#include "core/common/GameConfig.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/resources/ResourceManager.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"

namespace bubble {
namespace {
// The start scene's manager carries a music source and a first sound source.
constexpr std::size_t kSetUpSources = 2;

std::shared_ptr<const engine::AudioClip> ClipOrLog(std::string_view name) {
  try {
    return ResourceManager::LoadAudioClip(name, true);
  } catch (const ResourceNotFoundError& e) {
    // A missing clip is a packaging fault; the game plays on without that sound.
    engine::Log::Error("Cannot play sound ", name, ": ", e.what());
    return nullptr;
  }
}
}  // namespace

std::string AudioManager::MapBgm() { return std::string(GameConfig::christamas_version ? kBgmChristmas : kBgm); }

void AudioManager::Awake() {
  sInstance = this;
  world().DontDestroyOnLoad(gameObject());

  std::vector<engine::AudioSource*> sources = gameObject()->GetComponents<engine::AudioSource>();
  // A manager made without its sources in place sets them up itself rather than failing later.
  while (sources.size() < kSetUpSources) sources.push_back(gameObject()->AddComponent<engine::AudioSource>());

  m_BgmAudioSource = sources[0];
  sources[0]->SetMute(Prefs::Instance().GetBool(PrefsKeyDef::BGM_MUTE));
  m_SoundAudioSource.clear();
  m_SoundAudioSource.emplace_back(sources[1]);
  ChangeSound(Prefs::Instance().GetBool(PrefsKeyDef::SOUND_MUTE));
  PlayBgm(MapBgm());
}

void AudioManager::OnDestroy() {
  if (sInstance.get() == this) sInstance.reset();
}

void AudioManager::PlayBgm(const std::string& name) {
  engine::AudioSource* music = BgmAudioSource();
  if (!music) return;
  auto clip = ClipOrLog(name);
  if (!clip) return;
  if (music->clip() && music->clip()->name() == clip->name() && music->isPlaying()) return;
  music->SetClip(std::move(clip));
  music->SetLoop(true);
  music->Play();
}

[[gnu::hot]] bool AudioManager::SoundMuted() {
  // Taken before the read: a read that fails moves the count, and is then read again.
  const std::uint64_t now = engine::SettingsStore::ChangeCount();
  if (muteReadAt_ != now) {
    soundMuted_ = Prefs::Instance().GetBool(PrefsKeyDef::SOUND_MUTE);
    muteReadAt_ = now;
  }
  return soundMuted_;
}

[[gnu::hot]] std::shared_ptr<const engine::AudioClip> AudioManager::SoundClip(std::string_view name) {
  if (const std::uint64_t now = engine::Resources::Shared().cacheGeneration(); now != clipsGeneration_) {
    clips_.clear();
    clipsGeneration_ = now;
  }
  for (const KeptClip& kept : clips_)
    if (kept.name == name) return kept.clip;
  auto clip = ClipOrLog(name);
  // A missing clip is not kept: it is looked for (and logged) again, as before.
  if (clip) clips_.push_back({std::string(name), clip});
  return clip;
}

[[gnu::hot]] void AudioManager::PlaySound(std::string_view name) {
  if (SoundMuted()) return;
  auto clip = SoundClip(name);
  if (!clip) return;
  engine::AudioSource* source = GetUsableAudio();
  source->SetClip(std::move(clip));
  source->SetLoop(false);
  source->Play();
}

void AudioManager::PlayObstacleSound(const std::string& name) { PlaySound(obstacleSoundDir + name); }

void AudioManager::ChangeSound(bool state) {
  for (engine::AudioSource* source : SoundAudioSources()) source->SetMute(state);
}

[[gnu::hot]] engine::AudioSource* AudioManager::GetUsableAudio() {
  for (auto& handle : m_SoundAudioSource)
    if (engine::AudioSource* source = handle.get(); source && !source->isPlaying()) return source;
  auto* added = gameObject()->AddComponent<engine::AudioSource>();
  m_SoundAudioSource.emplace_back(added);
  return added;
}

engine::AudioSource* AudioManager::BgmAudioSource() {
  AudioManager* manager = Instance();
  return manager ? manager->m_BgmAudioSource.get() : nullptr;
}

std::vector<engine::AudioSource*> AudioManager::SoundAudioSources() {
  std::vector<engine::AudioSource*> out;
  if (AudioManager* manager = Instance())
    for (auto& handle : manager->m_SoundAudioSource)
      if (engine::AudioSource* source = handle.get()) out.push_back(source);
  return out;
}

}  // namespace bubble
