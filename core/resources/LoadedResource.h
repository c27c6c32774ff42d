#pragma once
// One object loaded from the packaged content: a text asset (tables, object templates, animation
// files), a sprite or a sound clip. Made by ResourceManager and shared read-only by the cache and
// every caller; what it holds never changes after loading.

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class AudioClip;
class GameObject;
class Sprite;
class World;
}  // namespace engine

namespace bubble {

class LoadedResource {
 public:
  enum class Kind { Text, Sprite, AudioClip };

  static std::shared_ptr<LoadedResource> OfText(std::string path, std::string text);
  static std::shared_ptr<LoadedResource> OfSprite(std::string path, std::shared_ptr<engine::Sprite> sprite);
  static std::shared_ptr<LoadedResource> OfAudioClip(std::string path, std::shared_ptr<const engine::AudioClip> clip);

  Kind kind() const { return kind_; }
  /// The resource path it was loaded from.
  const std::string& path() const { return path_; }
  /// The text of a text asset; empty for other kinds.
  const std::string& text() const { return text_; }
  /// The sprite; null unless the kind is Sprite.
  const std::shared_ptr<engine::Sprite>& sprite() const { return sprite_; }
  /// The sound clip; null unless the kind is AudioClip.
  const std::shared_ptr<const engine::AudioClip>& audioClip() const { return clip_; }

  /// The text parsed as JSON, parsed once. Throws engine::ResourceError naming the path when the
  /// resource is no text or its text is no JSON.
  const nlohmann::json& json() const;
  /// True for a text whose JSON is an object: the form of an object template.
  bool isTemplate() const;
  /// A copy of the template under `parent`, named after the template with "(Clone)". Throws
  /// engine::ResourceError naming the path when the resource is no template.
  engine::GameObject* Instantiate(engine::World& world, engine::GameObject* parent = nullptr) const;

 private:
  Kind kind_ = Kind::Text;
  std::string path_;
  std::string text_;
  std::shared_ptr<engine::Sprite> sprite_;
  std::shared_ptr<const engine::AudioClip> clip_;
  mutable std::optional<nlohmann::json> parsed_;  // main thread only
};

}  // namespace bubble
