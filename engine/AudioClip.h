#pragma once
// A sound loaded from a WAV or OGG file by resource path ("Audios/pop"). Holds the file, its
// length and the current audio backend's decoded data (made on first play, again after a
// backend change). Shared read-only by the sources that play it.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioBackend;

class AudioClip {
 public:
  /// A clip by resource path, tried as ".wav" then ".ogg"; cached per path. Null, with an error
  /// logged, when no such file exists or its header cannot be read.
  static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);
  /// A clip of a file (tests and tools); null, logged, when unreadable.
  static std::shared_ptr<AudioClip> FromFile(std::string name, const std::filesystem::path& file);

  const std::string& name() const { return name_; }
  const std::filesystem::path& file() const { return file_; }
  /// Length in seconds, from the file's header.
  double length() const { return length_; }

  /// The backend's data for this clip, made on first use; null when the backend cannot use it.
  std::shared_ptr<void> NativeFor(AudioBackend& backend) const;

  /// Length of a WAV or OGG (Vorbis) file from its header; negative when unreadable.
  static double ReadLength(const std::filesystem::path& file);

 private:
  std::string name_;
  std::filesystem::path file_;
  double length_ = 0.0;
  mutable std::shared_ptr<void> native_;
  mutable const AudioBackend* nativeOwner_ = nullptr;
  mutable int nativeGeneration_ = 0;  // a new backend at the same address must not reuse the data
};

}  // namespace engine
