#pragma once
// Loads asset bundles by name, packaged with the app (local) or downloaded into the persistent
// data folder (remote), and keeps one reference-counted entry per loaded bundle. A stored remote
// bundle is checked against its expected MD5 before use and downloaded again when it differs; a
// fresh download that differs is deleted and not used. Concurrent loads of one bundle share one
// download and one load (they run as scheduler tasks). Bundle files carry a number of bytes,
// derived from the bundle's name (CalBundleOffset), before their data.
//
// Bundle names reach file paths, so only bare names are accepted, both the requested name and the
// name in a download's descriptor (which makes the save path): a name that is empty, holds a path
// separator or "..", or starts with "." is refused (logged) and its callback gets none.
// Callbacks run on the main thread, with the bundle or with none when there is none to give
// (missing file, failed download, digest mismatch, broken file: each logged). Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/common/SingleTon.h"
#include "core/net/BundleResourceBase.h"

namespace engine {
class AssetBundle;
class Routine;
}  // namespace engine

namespace bubble {

class BundleManager : public SingleTon<BundleManager> {
 public:
  using BundlePtr = std::shared_ptr<engine::AssetBundle>;
  using BundleCallback = std::function<void(BundlePtr bundle)>;

  /// Non-empty: bundle files are read from the name-derived offset.
  static constexpr std::string_view BundleEncryption = "name-offset";
  static constexpr std::string_view BundleFileTypeBase = ".bundle";
  static constexpr std::string_view BundleFileTypeAndroid = ".bundleaz";
  static constexpr std::string_view TargetNameAndroid = "Android";
  static constexpr std::string_view TargetDirAndroid = "Bundles_Android";
  static constexpr std::string_view BundleFileTypeIOS = ".bundleiz";
  static constexpr std::string_view TargetNameIOS = "iOS";
  static constexpr std::string_view TargetDirIOS = "Bundles_iOS";
  static constexpr std::string_view BundleFileTypeMacOS = ".bundlemz";
  static constexpr std::string_view TargetNameMacOS = "MacOS";
  static constexpr std::string_view TargetDirMacOS = "Bundles_MacOS";
  static constexpr std::string_view BundleFileTypeWin = ".bundlewz";
  static constexpr std::string_view TargetNameWin = "Win";
  static constexpr std::string_view TargetDirWin = "Bundles_Win";
  static constexpr std::string_view EXTRA_NAME_TAG_BEGIN = "[";
  static constexpr std::string_view EXTRA_NAME_TAG_END = "]";
  /// Key prefix of the scheduler tasks that load a bundle file.
  static constexpr std::string_view kLoadTaskPrefix = "LoadBundleAsync://";
  /// The name-derived offset lies in [kOffsetBase, kOffsetBase + kOffsetSpan) bytes.
  static constexpr std::int32_t kOffsetBase = 16;
  static constexpr std::int32_t kOffsetSpan = 240;

  struct BundleItem {
    BundlePtr bundle;
    int retainCount = 0;
    bool loadStarted = false;
  };

  BundleManager() = default;

  /// Loads asynchronously: returns the bundle (after calling back with it) only when it is
  /// already loaded; otherwise none, and the callback brings the result later.
  BundlePtr LoadBundleAsync(const std::string& name, const BundleResourceBase* res, BundleCallback callback,
                            int downloadTimeoutSeconds);
  /// Like LoadBundleAsync, but a local bundle loads at once and is returned.
  BundlePtr LoadBundle(const std::string& name, const BundleResourceBase* res, BundleCallback callback,
                       int downloadTimeoutSeconds);
  /// Releases one reference; at none left the entry goes and the bundle is unloaded.
  void UnloadBundle(const std::string& name, bool unloadAllLoadedObject);

  /// The file of the name in the download folder (empty while there is no data folder).
  std::string GetRemoteBundlePath(const std::string& name) const;
  /// The file of the name in the packaged folder.
  std::string GetLocalBundlePath(const std::string& name) const;
  /// The file for res's location; the local one when res is none.
  std::string GetBundlePath(const std::string& name, const BundleResourceBase* res) const;
  static std::string GetCurrentPlatformTargetName() { return std::string(TargetNameAndroid); }
  /// Logs the bundle and its asset names.
  static void LogBundle(const BundlePtr& bundle);

  /// The byte offset of a bundle's data in its file, from its name alone: the part from
  /// ".bundle" on and a leading "[tag]" are dropped, the rest lower-cased, then hashed.
  static std::int32_t CalBundleOffset(std::string_view name);
  /// Whether the name is a bare file name that cannot leave its folder.
  static bool IsSafeBundleName(std::string_view name);

  /// The entry of a name, or null.
  const BundleItem* FindItem(const std::string& name) const;

 private:
  BundlePtr LoadBundleInternal(bool async, const std::string& name, const BundleResourceBase* res,
                               BundleCallback callback, int downloadTimeoutSeconds);
  std::string GetBundlePathInternal(std::string name, BundleResourceLocation location) const;
  void DownloadBundle(const BundleResourceBase& res, std::function<void(float)> actionProgressChange,
                      std::function<void(bool)> actionComplete, int downloadTimeoutSeconds);
  void LoadFromFileAsync(const std::string& name, const std::string& path, BundleCallback callback);
  engine::Routine LoadRoutine(std::string name, std::string path);
  BundlePtr LoadFromFile(const std::string& name, const std::string& path);
  void CheckLoadStarted(const std::string& name);
  BundlePtr AddBundleItem(const std::string& name, BundlePtr bundle);
  static bool MatchesDigest(const std::string& path, const std::string& md5);

  std::map<std::string, BundleItem> mBundleItems;
};

}  // namespace bubble
