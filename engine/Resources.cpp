/*
 * Maps extensionless resource paths to files under the root and loads them as text or JSON.
 * LoadJson parses what LoadText returns, so both the text and the parsed value stay in the cache
 * under separate kinds. Failures surface as ResourceError.
 */
#include "engine/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {
Resources& Resources::Shared() {
  static Resources shared;
  return shared;
}

void Resources::SetRoot(std::filesystem::path root) {
  root_ = std::move(root);
  ClearCache();
}

std::filesystem::path Resources::DefaultRoot(const std::string& explicitRoot, const char* argv0) {
  if (!explicitRoot.empty()) return explicitRoot;
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("BUBBLE_ASSETS"); env && *env) return env;
  if (argv0) {
    // The error_code overloads let a failed lookup fall through to the plain default instead of
    // throwing.
    std::error_code ec;
    auto beside = std::filesystem::absolute(argv0, ec).parent_path() / "assets";
    if (!ec && std::filesystem::is_directory(beside, ec)) return beside;
  }
  return "assets";
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        std::initializer_list<std::string_view> extensions) const {
  std::filesystem::path relative(path);
  if (path.empty() || relative.is_absolute()) return std::nullopt;
  // Compares whole components: "a/../b" is refused, while a name such as "a..b" passes.
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  std::error_code ec;
  for (std::string_view ext : extensions) {
    std::filesystem::path candidate = root_ / (std::string(path) + std::string(ext));
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

bool Resources::TextExists(std::string_view path) const { return Resolve(path, {".json", ".txt", ".bytes", ""}).has_value(); }

std::string Resources::LoadTextUncached(std::string_view path) const {
  auto file = Resolve(path, {".json", ".txt", ".bytes", ""});
  if (!file) throw ResourceError("Missing resource: " + std::string(path));
  std::ifstream in(*file, std::ios::binary);
  if (!in) throw ResourceError("Cannot read resource: " + std::string(path));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The reference points at an object the cache keeps alive, so do not hold it across ClearCache or
// SetRoot.
const std::string& Resources::LoadText(std::string_view path) {
  auto text = LoadCached<std::string>("text", path, [&] { return std::make_shared<std::string>(LoadTextUncached(path)); });
  return *text;
}

const nlohmann::json& Resources::LoadJson(std::string_view path) {
  auto json = LoadCached<nlohmann::json>("json", path, [&] {
    try {
      return std::make_shared<nlohmann::json>(nlohmann::json::parse(LoadText(path)));
    } catch (const nlohmann::json::exception& e) {  // numbers out of range included
      // Only JSON errors are translated here; the ResourceError for a missing file passes through
      // unchanged.
      throw ResourceError("Malformed JSON in resource " + std::string(path) + ": " + e.what());
    }
  });
  return *json;
}

}  // namespace engine
