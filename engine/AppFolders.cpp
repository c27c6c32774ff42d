/*
 * Answers each folder request by first looking at an override held in one shared static, then
 * working out the default from the environment or, for streaming assets, from the root of the
 * shared Resources. No result is stored, so a changed variable or override shows in the next call.
 */
#include "engine/AppFolders.h"

#include <cstdlib>
#include <string>

#include "engine/Resources.h"

namespace engine {
namespace {

constexpr const char* kAppFolder = "bubble";
constexpr const char* kStreamingAssetsFolder = "StreamingAssets";

struct Overrides {
  std::filesystem::path persistent, cache, streaming;
};

Overrides& Current() {
  static Overrides overrides;
  return overrides;
}

// A relative value of these variables would make the folder depend on the working directory.
std::filesystem::path AbsoluteVariable(const char* variable) {
  // An unset variable gives null, and an empty one fails the '/' test because its first character
  // is the terminator.
  const char* value = std::getenv(variable);
  if (value == nullptr || value[0] != '/') return {};
  return value;
}

std::filesystem::path UserFolder(const char* variable, const char* homeRelative) {
  std::filesystem::path folder = AbsoluteVariable(variable);
  if (folder.empty()) {
    std::filesystem::path home = AbsoluteVariable("HOME");
    // Returning here keeps the app folder from being appended to an empty path, which would give
    // the relative path "bubble". With only HOME=/home/u set, the data folder becomes
    // /home/u/.local/share/bubble.
    if (home.empty()) return {};
    folder = home / homeRelative;
  }
  return folder / kAppFolder;
}

}  // namespace

std::filesystem::path AppFolders::PersistentDataPath() {
  if (!Current().persistent.empty()) return Current().persistent;
  return UserFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path AppFolders::TemporaryCachePath() {
  if (!Current().cache.empty()) return Current().cache;
  return UserFolder("XDG_CACHE_HOME", ".cache");
}

std::filesystem::path AppFolders::StreamingAssetsPath() {
  if (!Current().streaming.empty()) return Current().streaming;
  return Resources::Shared().root() / kStreamingAssetsFolder;
}

void AppFolders::SetPersistentDataPath(std::filesystem::path path) { Current().persistent = std::move(path); }
void AppFolders::SetTemporaryCachePath(std::filesystem::path path) { Current().cache = std::move(path); }
void AppFolders::SetStreamingAssetsPath(std::filesystem::path path) { Current().streaming = std::move(path); }

}  // namespace engine
