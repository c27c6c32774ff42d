/*
 * Turns a resource path into a shared LoadedResource, with the typed loads as thin layers over
 * that. LoadResource looks in the engine's cache under path and kind, then falls to LoadUncached,
 * which picks the file reader for the kind; a null from a reader becomes ResourceNotFoundError
 * there. The typed loads differ in how they treat that error: LoadSprite substitutes another
 * sprite, LoadAudioClip logs and rethrows, and the template and JSON loads let it pass. LoadFont
 * and IsResourceExist bypass the cache and report absence through their return value.
 */
#include "core/resources/ResourceManager.h"

#include <algorithm>
#include <cctype>

#include "core/resources/ResourceDef.h"
#include "engine/AudioClip.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"

namespace bubble {
namespace {

// Cache kinds: the three loads that give different objects for one path.
constexpr std::string_view kCacheAny = "bubble.resource.object";
constexpr std::string_view kCacheSprite = "bubble.resource.sprite";
constexpr std::string_view kCacheAudio = "bubble.resource.audio";

// Kind 0, TYPE_OBJECT and TYPE_TEXT share one cache, so a table cached by a TYPE_TEXT load is
// found again by a load with no kind.
std::string_view CacheKind(int kind) {
  if (kind == ResourceManager::TYPE_SPRITE) return kCacheSprite;
  if (kind == ResourceManager::TYPE_AUDIOCLIP) return kCacheAudio;
  return kCacheAny;
}

std::shared_ptr<LoadedResource> LoadSpriteFile(const std::string& path) {
  if (!engine::Sprite::Exists(path)) return nullptr;
  auto sprite = engine::Sprite::Load(path);
  // An unreadable PNG comes back as the engine's stand-in; it is not the sprite asked for.
  if (!sprite || sprite->isFallback()) return nullptr;
  return LoadedResource::OfSprite(path, std::move(sprite));
}

std::shared_ptr<LoadedResource> LoadClipFile(const std::string& path) {
  auto file = engine::Resources::Shared().Resolve(path, {".wav", ".ogg"});
  if (!file) return nullptr;
  std::shared_ptr<const engine::AudioClip> clip = engine::AudioClip::FromFile(path, *file);
  return clip ? LoadedResource::OfAudioClip(path, std::move(clip)) : nullptr;
}

}  // namespace

// Text is tried first, so a path that holds both a text and a picture gives the text; the picture
// then has to be asked for with TYPE_SPRITE.
std::shared_ptr<LoadedResource> ResourceManager::LoadAnyObject(const std::string& path) {
  auto& resources = engine::Resources::Shared();
  if (resources.TextExists(path)) return LoadedResource::OfText(path, resources.LoadTextUncached(path));
  if (auto sprite = LoadSpriteFile(path)) return sprite;
  return LoadClipFile(path);
}

// Looks for a file without decoding it, which lets the callers log a path of the wrong kind
// differently from an empty one. An unreadable PNG still counts as present.
bool ResourceManager::AnyObjectExists(const std::string& path) {
  return engine::Resources::Shared().Resolve(path, {".json", ".txt", ".bytes", "", ".png", ".wav", ".ogg"}).has_value();
}

std::shared_ptr<LoadedResource> ResourceManager::LoadUncached(const std::string& path, int kind) {
  if (kind == TYPE_SPRITE) return LoadSpriteFile(path);
  if (kind == TYPE_AUDIOCLIP) return LoadClipFile(path);
  return LoadAnyObject(path);
}

ResourceManager::ResourcePtr ResourceManager::LoadResource(std::string_view path, bool caching, std::optional<int> kind) {
  const int k = kind.value_or(0);
  const std::string p(path);
  auto& resources = engine::Resources::Shared();
  // A loader that makes nothing only looks the cache up.
  auto cached = resources.LoadCached<LoadedResource>(CacheKind(k), p, [] { return nullptr; });
  if (cached) return cached;
  std::shared_ptr<LoadedResource> loaded =
      caching ? resources.LoadCached<LoadedResource>(CacheKind(k), p, [&] { return LoadUncached(p, k); })
              : LoadUncached(p, k);
  if (!loaded) throw ResourceNotFoundError(p);
  return loaded;
}

ResourceManager::ResourcePtr ResourceManager::LoadPrefab(std::string_view path, bool caching) {
  ResourcePtr found = LoadResource(path, caching, 0);
  if (found->isTemplate()) return found;
  engine::Log::Error("Not an object template: ", path);
  return nullptr;
}

std::shared_ptr<engine::Sprite> ResourceManager::LoadSprite(std::string_view path, bool caching) {
  try {
    // The returned pointer is a copy, so the sprite outlives the temporary LoadedResource that an
    // uncached load leaves behind.
    return LoadResource(path, caching, TYPE_SPRITE)->sprite();
  } catch (const ResourceNotFoundError& e) {
    engine::Log::Warning(e.what());
    if (AnyObjectExists(std::string(path))) engine::Log::Warning("Not a sprite: ", path);
  }
  // Skipped when the default itself has just failed, since the same load would be repeated. The
  // fallback is cached even when the caller passed false for caching.
  if (path != DEFAULT_SPRITE) {
    try {
      return LoadResource(DEFAULT_SPRITE, true, TYPE_SPRITE)->sprite();
    } catch (const ResourceNotFoundError&) {
    }
  }
  // Broken packaging must not take the screen down with it: draw a plain square.
  engine::Log::Error("The default sprite ", DEFAULT_SPRITE, " is missing");
  return engine::Sprite::White();
}

std::shared_ptr<const engine::AudioClip> ResourceManager::LoadAudioClip(std::string_view name, bool caching) {
  const std::string path = std::string(ResourceDef::AUDIO_DIR) + std::string(name);
  try {
    return LoadResource(path, caching, TYPE_AUDIOCLIP)->audioClip();
  } catch (const ResourceNotFoundError& e) {
    engine::Log::Warning(e.what());
    if (AnyObjectExists(path)) engine::Log::Warning("Not a AudioClip: ", path);
    throw;
  }
}

nlohmann::json ResourceManager::LoadAnim(std::string_view name) {
  return LoadResource(std::string(ResourceDef::ANIM_DIR) + std::string(name), true, 0)->json();
}

nlohmann::json ResourceManager::LoadSheet(std::string_view name) {
  const std::string path = std::string(ResourceDef::SHEET_DIR) + std::string(name);
  ResourcePtr sheet = LoadResource(path, false, 0);  // uncached: it must outlive the look-ups below
  const nlohmann::json& tree = sheet->json();
  auto rows = tree.is_object() ? tree.find(ResourceDef::EXCEL_KEY) : tree.end();
  // The order of the tests matters: rows may be dereferenced only after the end iterator has been
  // ruled out.
  if (!tree.is_object() || rows == tree.end() || !rows->is_array()) {
    engine::Log::Error("Table ", path, " has no row array \"", ResourceDef::EXCEL_KEY, "\"");
    return nlohmann::json::array();
  }
  // Copies the rows out, because the tree belongs to the sheet and may die with it on return.
  return *rows;
}

std::vector<std::string> ResourceManager::GetFiles(std::string_view path) {
  std::string name(path);
  std::replace(name.begin(), name.end(), '/', '_');
  std::vector<std::string> files;
  // A row that is not a string gives an empty one, so file i still matches row i. For
  // "UIRes/Icons" the table read is "Excel2Json/UIRes_Icons".
  for (const nlohmann::json& row : LoadSheet(name)) files.push_back(row.is_string() ? row.get<std::string>() : std::string());
  return files;
}

std::optional<std::filesystem::path> ResourceManager::LoadFont(std::string_view path) {
  return engine::Resources::Shared().Resolve(path, {".ttf", ".otf"});
}

bool ResourceManager::IsResourceExist(std::string_view path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(std::string(RES_DIR) + std::string(path), ec);
}

std::string ResourceManager::RemoveFileExtension(std::string_view name) {
  if (name.find('.') == std::string_view::npos) return std::string(name);
  // Matching uses the lowered copy but the cut is made in the original, so "Icon.PNG" (8
  // characters less 4) gives "Icon". At most one extension goes: "a.png.jpg" gives "a.png".
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (std::string_view ext : FILE_EXT)
    if (lower.ends_with(ext)) return std::string(name.substr(0, name.size() - ext.size()));
  return std::string(name);
}

}  // namespace bubble
