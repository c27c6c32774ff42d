/*
 * Plays sounds on SDL_mixer channels and gives callers voice numbers in place of channel numbers.
 * Play records the pairing both ways, voice to channel in voices_ and channel to its latest voice
 * in channelVoice_. Stop, SetVolume and IsPlaying go through ChannelOf, which needs the two to
 * agree, so an old voice whose channel now plays another sound is ignored.
 */
#include "engine/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/AudioClip.h"
#include "engine/Log.h"

namespace engine {
namespace {
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferSamples = 1024;
constexpr int kInitialMixChannels = 16;

// Clamps to 0..1 and rounds to the nearest mixer step: with MIX_MAX_VOLUME at 128, 0.5 gives 64
// and 2.0 gives 128.
int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

SdlAudioBackend::SdlAudioBackend() {
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Error("Audio device unavailable: ", SDL_GetError());
      return;
    }
    ownsSubsystem_ = true;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kBufferSamples) != 0) {
    Log::Error("Audio device cannot be opened: ", Mix_GetError());
    return;
  }
  // One entry per channel the mixer now has; 0 marks a channel not used yet, as voices count from
  // 1.
  channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialMixChannels)), 0);
  ok_ = true;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (ok_) {
    // Order matters: the channels stop first, then the voices let go of their chunks, then the
    // device closes.
    Mix_HaltChannel(-1);
    voices_.clear();
    Mix_CloseAudio();
  }
  Mix_Quit();
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<void> SdlAudioBackend::LoadClip(const std::filesystem::path& file) {
  if (!ok_) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) {
    Log::Error("Sound ", file.string(), " cannot be decoded: ", Mix_GetError());
    return nullptr;
  }
  return std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
}

int SdlAudioBackend::Play(const AudioClip& clip, float volume, bool loop, bool /*oneShot*/) {
  if (!ok_) return 0;
  std::shared_ptr<void> chunk = clip.NativeFor(*this);
  if (!chunk) return 0;
  auto* mix = static_cast<Mix_Chunk*>(chunk.get());
  int channel = Mix_PlayChannel(-1, mix, loop ? -1 : 0);
  if (channel < 0) {  // every channel busy: the pool of sounds grows, so do the channels
    int more = Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2);
    channelVoice_.resize(static_cast<std::size_t>(more), 0);
    channel = Mix_PlayChannel(-1, mix, loop ? -1 : 0);
  }
  if (channel < 0) {
    Log::Warning("Sound ", clip.name(), " cannot play: ", Mix_GetError());
    return 0;
  }
  Mix_Volume(channel, MixVolume(volume));
  int id = nextVoice_++;
  // The voice that last had this channel leaves the map here, giving up its share of the chunk, so
  // voices_ holds at most one voice per channel.
  if (int previous = channelVoice_[static_cast<std::size_t>(channel)]) voices_.erase(previous);
  channelVoice_[static_cast<std::size_t>(channel)] = id;
  voices_[id] = {channel, chunk};
  return id;
}

int SdlAudioBackend::ChannelOf(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return -1;
  int ch = it->second.channel;
  return channelVoice_[static_cast<std::size_t>(ch)] == voice ? ch : -1;
}

void SdlAudioBackend::Stop(int voice) {
  if (int ch = ChannelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
  if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

bool SdlAudioBackend::IsPlaying(int voice) const {
  int ch = ChannelOf(voice);
  return ch >= 0 && Mix_Playing(ch) != 0;
}

}  // namespace engine
