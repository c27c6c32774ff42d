/*
 * Holds the process's one audio backend in a static slot, which Current fills with a null backend
 * when it is empty. Replacing the backend destroys the previous one, so a reference from Current
 * must not be kept across a switch.
 */
#include "engine/AudioBackend.h"

#include "engine/NullAudioBackend.h"
#include "engine/SdlAudioBackend.h"

namespace engine {
namespace {
int gGenerations = 0;
std::unique_ptr<AudioBackend>& Slot() {
  static std::unique_ptr<AudioBackend> backend;
  return backend;
}
}  // namespace

// The first backend gets 1, so the 0 a clip starts with matches none.
AudioBackend::AudioBackend() : generation_(++gGenerations) {}

AudioBackend& AudioBackend::Current() {
  if (!Slot()) Slot() = std::make_unique<NullAudioBackend>();
  return *Slot();
}

NullAudioBackend& AudioBackend::UseNull() {
  auto fresh = std::make_unique<NullAudioBackend>();
  NullAudioBackend& out = *fresh;
  Slot() = std::move(fresh);
  return out;
}

bool AudioBackend::UseSdl() {
  Slot().reset();  // one device user at a time
  auto sdl = std::make_unique<SdlAudioBackend>();
  if (!sdl->ok()) {
    Slot() = std::make_unique<NullAudioBackend>();
    return false;
  }
  Slot() = std::move(sdl);
  return true;
}

void AudioBackend::Shutdown() { Slot() = std::make_unique<NullAudioBackend>(); }

}  // namespace engine
