#pragma once
// The folders the app keeps its own files in: the persistent data folder (kept across runs, the
// home of downloaded content), the temporary cache folder (the system may clear it) and the
// packaged streaming-assets folder (read only, shipped with the game).
//
// Defaults: $XDG_DATA_HOME/bubble (else ~/.local/share/bubble), $XDG_CACHE_HOME/bubble (else
// ~/.cache/bubble) and "StreamingAssets" under the assets folder. Only absolute variables count.
// An override set here wins until it is set back to empty (start-up and tests use this).
// The folders are not created here. Main thread only.

#include <filesystem>

namespace engine {

class AppFolders {
 public:
  /// The persistent data folder; empty when neither XDG_DATA_HOME nor HOME is usable.
  static std::filesystem::path PersistentDataPath();
  /// The temporary cache folder; empty when neither XDG_CACHE_HOME nor HOME is usable.
  static std::filesystem::path TemporaryCachePath();
  /// The packaged streaming-assets folder.
  static std::filesystem::path StreamingAssetsPath();

  /// Overrides take effect at once; an empty path restores the default.
  static void SetPersistentDataPath(std::filesystem::path path);
  static void SetTemporaryCachePath(std::filesystem::path path);
  static void SetStreamingAssetsPath(std::filesystem::path path);
};

}  // namespace engine
