#pragma once
// Packaged content by resource path ("UIRes/default", "Excel2Json/Data_Level"): finds the file
// under the assets folder, loads text and JSON, and caches loaded objects by path and kind.
//
// A resource path has no extension; each kind tries its own extensions (text: ".json", ".txt",
// ".bytes", then the bare name). A missing resource raises ResourceError naming the path; callers
// that have a fallback ask Exists first.

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Resources {
 public:
  /// The instance the game uses.
  static Resources& Shared();

  /// Sets the assets folder. Clears the cache.
  void SetRoot(std::filesystem::path root);
  const std::filesystem::path& root() const { return root_; }
  /// The assets folder to use: `explicitRoot` when given, else $BUBBLE_ASSETS, else "assets"
  /// beside the executable, else "./assets".
  static std::filesystem::path DefaultRoot(const std::string& explicitRoot, const char* argv0);

  /// The file of a resource path with the first extension that exists; none when missing.
  /// Paths that climb out of the assets folder ("..") are refused.
  std::optional<std::filesystem::path> Resolve(std::string_view path,
                                               std::initializer_list<std::string_view> extensions) const;
  bool TextExists(std::string_view path) const;

  /// Text of a resource, cached. Throws ResourceError when missing.
  const std::string& LoadText(std::string_view path);
  /// Text of a resource, read again from disk.
  std::string LoadTextUncached(std::string_view path) const;
  /// Parsed JSON of a text resource, cached. Throws ResourceError when missing or malformed.
  const nlohmann::json& LoadJson(std::string_view path);

  /// The cached object of a kind at a path, made by `load` on first use. The cache is keyed by
  /// kind and path, so one path can hold a sprite and a template without mix-ups.
  template <class T>
  std::shared_ptr<T> LoadCached(std::string_view kind, std::string_view path,
                                const std::function<std::shared_ptr<T>()>& load) {
    auto key = std::make_pair(std::string(kind), std::string(path));
    if (auto it = cache_.find(key); it != cache_.end()) return std::any_cast<std::shared_ptr<T>>(it->second);
    std::shared_ptr<T> made = load();
    if (made) cache_[key] = made;
    return made;
  }
  void ClearCache() {
    cache_.clear();
    ++cacheGeneration_;
  }
  /// Grows whenever the cache is cleared (SetRoot too): what was loaded before may not be what a
  /// load gives now, so a copy kept elsewhere is to be taken again.
  std::uint64_t cacheGeneration() const { return cacheGeneration_; }

 private:
  std::filesystem::path root_ = "assets";
  std::map<std::pair<std::string, std::string>, std::any> cache_;
  std::uint64_t cacheGeneration_ = 0;
};

}  // namespace engine
