#pragma once
// The one entry point for loading packaged content by resource path ("UIRes/default",
// "Layers/Prefab/Dialogs/SettingDialog"): object templates, sprites, sound clips, text tables and
// animation files, with an optional cache.
//
// The cache is keyed by path and kind (any object, sprite, sound clip), so a path that holds a
// template and a sprite gives each to the load that asks for it. Cached objects stay until the
// assets folder changes (engine::Resources::SetRoot clears the cache). A missing resource raises
// ResourceNotFoundError naming the path; sprites fall back to DEFAULT_SPRITE instead.
// Main thread only.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/resources/LoadedResource.h"
#include "core/resources/ResourceNotFoundError.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace bubble {

class ResourceManager {
 public:
  static constexpr std::array<std::string_view, 2> FILE_EXT{".png", ".jpg"};
  /// The resource folder as a path in the source tree; only IsResourceExist reads it.
  static constexpr std::string_view RES_DIR = "Assets/Resources/";
  static constexpr std::string_view DEFAULT_SPRITE = "UIRes/default";
  static constexpr int TYPE_SPRITE = 1;
  static constexpr int TYPE_OBJECT = 2;
  static constexpr int TYPE_TEXT = 3;
  static constexpr int TYPE_AUDIOCLIP = 4;

  using ResourcePtr = std::shared_ptr<const LoadedResource>;

  /// The object at a path: with TYPE_SPRITE a sprite, with TYPE_AUDIOCLIP a sound clip, with any
  /// other kind (or none) whatever is there (text, then picture, then sound). An object already
  /// cached for the kind is returned even when `caching` is off; with it on, a new load is kept.
  /// Throws ResourceNotFoundError when nothing of the kind is at the path.
  static ResourcePtr LoadResource(std::string_view path, bool caching, std::optional<int> kind = std::nullopt);
  /// An object template; null (logged) when the object at the path is no template. Throws
  /// ResourceNotFoundError when the path holds nothing: a missing template is a programming error.
  static ResourcePtr LoadPrefab(std::string_view path, bool caching = true);
  /// A sprite; a missing or unreadable one is logged and gives DEFAULT_SPRITE (cached), and a
  /// missing DEFAULT_SPRITE a plain white square. Never null.
  static std::shared_ptr<engine::Sprite> LoadSprite(std::string_view path, bool caching = true);
  /// The sound clip "Audios/" + name. Throws ResourceNotFoundError (after logging) when missing:
  /// there is no fallback clip.
  static std::shared_ptr<const engine::AudioClip> LoadAudioClip(std::string_view name, bool caching = true);
  /// The JSON of the animation file "Layers/Animation/" + name, cached. Throws
  /// engine::ResourceError when missing, not text, or not JSON.
  static nlohmann::json LoadAnim(std::string_view name);
  /// The rows (member "excel") of the table "Excel2Json/" + name, read afresh. Throws like
  /// LoadAnim; a table without a row array is logged and gives an empty array.
  static nlohmann::json LoadSheet(std::string_view name);
  /// LoadSheet of the path with every "/" replaced by "_"; the string value of each row.
  static std::vector<std::string> GetFiles(std::string_view path);
  /// The font file at a resource path (.ttf, .otf); none when missing. No cache, no error.
  static std::optional<std::filesystem::path> LoadFont(std::string_view path);
  /// Whether RES_DIR + path is a file relative to the working directory (the authoring tree).
  static bool IsResourceExist(std::string_view path);
  /// The name without a trailing ".png" or ".jpg" of any letter case; other names unchanged.
  static std::string RemoveFileExtension(std::string_view name);

 private:
  static std::shared_ptr<LoadedResource> LoadUncached(const std::string& path, int kind);
  static std::shared_ptr<LoadedResource> LoadAnyObject(const std::string& path);
  static bool AnyObjectExists(const std::string& path);
};

}  // namespace bubble
