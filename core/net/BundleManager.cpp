/*
 * Turns bundle names into file paths and byte offsets, and files into loaded bundles held in
 * mBundleItems, the map that loading and unloading share. A request is first answered from a live
 * entry. Failing that, a remote one passes the digest check or DownloadBundle and then joins the
 * asynchronous local ones in LoadFromFileAsync, which runs LoadRoutine as a task. LoadRoutine and
 * the synchronous LoadFromFile both mark the entry, read at the offset from OffsetOf and hand the
 * result to AddBundleItem, which settles the entry and its count. UnloadBundle takes one count
 * back and drops the entry when none is left.
 */
#include "core/net/BundleManager.h"

#include <cctype>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "core/files/MyFileUtils.h"
#include "core/net/CoroutineTask.h"
#include "core/net/FileDownloadTask.h"
#include "engine/AppFolders.h"
#include "engine/AssetBundle.h"
#include "engine/Log.h"
#include "engine/Routine.h"

namespace bubble {
namespace {

// Seed and multiplier of 32-bit FNV-1a. With kOffsetBase and kOffsetSpan they fix where the data
// in existing bundle files is looked for, so changing any of them means repacking those files.
constexpr std::uint32_t kFnvOffsetBasis = 2166136261u;
constexpr std::uint32_t kFnvPrime = 16777619u;

// An entry can hold a pointer to a bundle that has since been unloaded, so a non-null pointer
// alone is not enough.
bool Live(const BundleManager::BundlePtr& bundle) { return bundle && bundle->isLoaded(); }

bool FileExists(const std::string& path) {
  // The error_code overload reports a missing or unreadable path as false instead of throwing; a
  // directory gives false too.
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

void Call(const BundleManager::BundleCallback& callback, const BundleManager::BundlePtr& bundle) {
  // Callers may pass no callback, and calling an empty std::function throws.
  if (callback) callback(bundle);
}

std::uint64_t OffsetOf(std::string_view name) {
  return BundleManager::BundleEncryption.empty() ? 0 : static_cast<std::uint64_t>(BundleManager::CalBundleOffset(name));
}

}  // namespace

std::int32_t BundleManager::CalBundleOffset(std::string_view name) {
  // The extension goes first, then the tag: "[hd]Hero.bundleaz" becomes "[hd]Hero", then "Hero",
  // and is hashed as "hero". A "[" without a closing "]" stays part of the name.
  if (auto at = name.find(BundleFileTypeBase); at != std::string_view::npos) name = name.substr(0, at);
  if (name.starts_with(EXTRA_NAME_TAG_BEGIN)) {
    if (auto end = name.find(EXTRA_NAME_TAG_END); end != std::string_view::npos) name.remove_prefix(end + 1);
  }
  std::uint32_t hash = kFnvOffsetBasis;
  for (char c : name) {
    // Going through unsigned char keeps bytes above 127 from reaching tolower as negative values,
    // which is undefined. The multiplication below wraps modulo 2^32, as the hash intends.
    hash ^= static_cast<std::uint8_t>(std::tolower(static_cast<unsigned char>(c)));
    hash *= kFnvPrime;
  }
  // The remainder is 0 to 239, so the offset is 16 to 255; a hash of 1000 gives 1000 % 240 = 40
  // and offset 56.
  return kOffsetBase + static_cast<std::int32_t>(hash % static_cast<std::uint32_t>(kOffsetSpan));
}

// Stricter than a path check needs to be: "a..b" is refused although it has no separator. ":" is
// refused because it can name a drive, and a zero byte because it would cut the path short in C
// calls. "ui.hero" passes.
bool BundleManager::IsSafeBundleName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  if (name.find("..") != std::string_view::npos) return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
  return true;
}

std::string BundleManager::GetBundlePathInternal(std::string name, BundleResourceLocation location) const {
  // Every path of a bundle is made here: a name that could leave the folder gives none.
  if (!IsSafeBundleName(name)) return {};
  // "hero" becomes "hero.bundleaz", while a name that already contains ".bundle", such as
  // "hero.bundleiz", is kept as it is.
  if (name.find(BundleFileTypeBase) == std::string::npos) name += BundleFileTypeAndroid;
  switch (location) {
    case BundleResourceLocation::Local:
      return (engine::AppFolders::StreamingAssetsPath() / TargetDirAndroid / name).string();
    case BundleResourceLocation::Remote: {
      const auto data = engine::AppFolders::PersistentDataPath();
      // Without a data folder a relative path would land in the working directory.
      if (data.empty()) return {};
      return (data / TargetDirAndroid / name).string();
    }
  }
  // Reached when the location holds a number outside the enum; callers must treat the empty path
  // as no file.
  return {};
}

std::string BundleManager::GetRemoteBundlePath(const std::string& name) const {
  if (!IsSafeBundleName(name)) return {};
  return GetBundlePathInternal(name, BundleResourceLocation::Remote);
}

std::string BundleManager::GetLocalBundlePath(const std::string& name) const {
  if (!IsSafeBundleName(name)) return {};
  return GetBundlePathInternal(name, BundleResourceLocation::Local);
}

std::string BundleManager::GetBundlePath(const std::string& name, const BundleResourceBase* res) const {
  if (!IsSafeBundleName(name)) return {};
  return GetBundlePathInternal(name, res ? res->location : BundleResourceLocation::Local);
}

// The pointer stays valid while other names are added, since std::map does not move its nodes, but
// not after UnloadBundle erases this entry.
const BundleManager::BundleItem* BundleManager::FindItem(const std::string& name) const {
  auto it = mBundleItems.find(name);
  return it == mBundleItems.end() ? nullptr : &it->second;
}

BundleManager::BundlePtr BundleManager::LoadBundleAsync(const std::string& name, const BundleResourceBase* res,
                                                        BundleCallback callback, int downloadTimeoutSeconds) {
  return LoadBundleInternal(true, name, res, std::move(callback), downloadTimeoutSeconds);
}

BundleManager::BundlePtr BundleManager::LoadBundle(const std::string& name, const BundleResourceBase* res,
                                                   BundleCallback callback, int downloadTimeoutSeconds) {
  return LoadBundleInternal(false, name, res, std::move(callback), downloadTimeoutSeconds);
}

// The comparison is exact, so the expected digest must use the same letter case as GetFileMD5. A
// file that cannot be hashed counts as a mismatch, and both callers then delete it.
bool BundleManager::MatchesDigest(const std::string& path, const std::string& md5) {
  std::string actual;
  try {
    actual = MyFileUtils::GetFileMD5(path);
  } catch (const std::exception& e) {
    engine::Log::Error("BundleManager: cannot check ", path, ": ", e.what());
    return false;
  }
  if (actual == md5) return true;
  engine::Log::Error("BundleManager: ", path, " has the digest ", actual, ", expected ", md5);
  return false;
}

// The async flag matters only for a local bundle that is not loaded yet; a remote one returns null
// here and reports through the callback even when its file is already stored.
BundleManager::BundlePtr BundleManager::LoadBundleInternal(bool async, const std::string& name,
                                                           const BundleResourceBase* res, BundleCallback callback,
                                                           int downloadTimeoutSeconds) {
  if (!IsSafeBundleName(name)) {
    engine::Log::Error("BundleManager: refused the bundle name '", name, "'");
    Call(callback, nullptr);
    return nullptr;
  }
  const BundleResourceLocation location = res ? res->location : BundleResourceLocation::Local;
  if (auto it = mBundleItems.find(name); it != mBundleItems.end() && Live(it->second.bundle)) {
    ++it->second.retainCount;
    // Copied before the callback runs, because the callback may call UnloadBundle and erase the
    // entry that `it` points to.
    BundlePtr bundle = it->second.bundle;
    Call(callback, bundle);
    return bundle;
  }
  const std::string path = GetBundlePathInternal(name, location);

  if (location == BundleResourceLocation::Remote && res) {
    // Captures the descriptor by value, since the download can finish after the caller's object is
    // gone. The load afterwards reads the path made from the requested name, while DownloadBundle
    // saves under res.name, so both names must lead to the same file.
    auto download = [this, name, path, res = *res, callback, downloadTimeoutSeconds] {
      DownloadBundle(res, nullptr, [this, name, path, callback](bool success) {
        if (success) LoadFromFileAsync(name, path, callback);
        else Call(callback, nullptr);
      }, downloadTimeoutSeconds);
    };
    // An empty md5 means no digest is expected, and the stored file is then used unchecked.
    if (FileExists(path) && !res->md5.empty() && !MatchesDigest(path, res->md5)) {
      MyFileUtils::RemoveFile(path);
      download();
      return nullptr;
    }
    if (FileExists(path)) {
      LoadFromFileAsync(name, path, std::move(callback));
      return nullptr;
    }
    download();
    return nullptr;
  }
  if (location == BundleResourceLocation::Local) {
    if (!async) {
      BundlePtr bundle = LoadFromFile(name, path);
      Call(callback, bundle);
      return bundle;
    }
    LoadFromFileAsync(name, path, std::move(callback));
    return nullptr;
  }
  // A descriptor from outside data may carry any number; its caller still hears back.
  engine::Log::Error("BundleManager: bundle ", name, " has an unknown location ", static_cast<int>(location));
  Call(callback, nullptr);
  return nullptr;
}

void BundleManager::DownloadBundle(const BundleResourceBase& res, std::function<void(float)> actionProgressChange,
                                   std::function<void(bool)> actionComplete, int downloadTimeoutSeconds) {
  // Holds a reference to the parameter, so it may be used only before this method returns; the
  // later result goes through `outcome`, which owns copies.
  auto complete = [&actionComplete](bool success) {
    if (actionComplete) actionComplete(success);
  };
  if (res.url.empty()) {
    engine::Log::Error("BundleManager: bundle ", res.name, " has no address to download it from");
    complete(false);
    return;
  }
  // The descriptor's own name makes the save path: it comes from outside data as well.
  if (!IsSafeBundleName(res.name)) {
    engine::Log::Error("BundleManager: refused the bundle name '", res.name, "' of the download from ", res.url);
    complete(false);
    return;
  }
  const std::string savePath = GetBundlePathInternal(res.name, res.location);
  if (savePath.empty()) {
    engine::Log::Error("BundleManager: no data folder to download bundle ", res.name, " into");
    complete(false);
    return;
  }
  // On a first run the download folder does not exist yet.
  if (!MyFileUtils::MakePath(MyFileUtils::GetDirectoryName(savePath))) {
    complete(false);
    return;
  }
  auto outcome = [res, savePath, actionComplete](const std::string& error, bool isDuplicatedTask) {
    bool success = error.empty();
    if (!success) engine::Log::Error("BundleManager: download of ", res.name, " from ", res.url, " failed: ", error);
    if (success && !FileExists(savePath)) {
      engine::Log::Error("BundleManager: download of ", res.name, " left no file at ", savePath);
      success = false;
    }
    // A duplicate skips the hashing, as the task it was chained behind does it. If that check has
    // already deleted the file, the existence test above turns the duplicate's success into a
    // failure.
    if (success && !isDuplicatedTask && !res.md5.empty() && !MatchesDigest(savePath, res.md5)) {
      MyFileUtils::RemoveFile(savePath);
      success = false;
    }
    if (actionComplete) actionComplete(success);
  };
  std::shared_ptr<FileDownloadTask> task;
  try {
    // `outcome` copied actionComplete rather than moving it, so `complete` can still report a
    // constructor that throws.
    task = std::make_shared<FileDownloadTask>(res.url, savePath, std::move(actionProgressChange), outcome);
  } catch (const std::exception& e) {
    engine::Log::Error("BundleManager: cannot download bundle ", res.name, ": ", e.what());
    complete(false);
    return;
  }
  task->timeout = downloadTimeoutSeconds;
  task->StartDownload(true);
}

void BundleManager::LoadFromFileAsync(const std::string& name, const std::string& path, BundleCallback callback) {
  // The key is built from the name, so a second load of the same bundle in flight is chained
  // behind the first.
  auto task = std::make_shared<CoroutineTask>(std::string(kLoadTaskPrefix) + name, LoadRoutine(name, path),
                                              [this, name, callback](bool) {
                                                // Takes the result from the map, not from its own
                                                // routine, so a chained task finds the bundle the
                                                // running one stored. A failed load gives null.
                                                auto it = mBundleItems.find(name);
                                                Call(callback, it == mBundleItems.end() ? nullptr : it->second.bundle);
                                              });
  task->StartCoroutine();
}

// Both strings are taken by value so that the coroutine owns them: the name is needed again after
// the wait, when a caller's reference could be dangling.
engine::Routine BundleManager::LoadRoutine(std::string name, std::string path) {
  CheckLoadStarted(name);
  auto request = engine::AssetBundle::LoadFromFileAsync(path, OffsetOf(name));
  // The condition holds a plain pointer; `request` keeps the object alive. (g++ 12 may destroy
  // a lambda's captures twice inside a co_await expression.)
  auto* waited = request.get();
  co_await engine::WaitUntil([waited] { return waited->isDone(); });
  AddBundleItem(name, request->bundle());
}

BundleManager::BundlePtr BundleManager::LoadFromFile(const std::string& name, const std::string& path) {
  CheckLoadStarted(name);
  return AddBundleItem(name, engine::AssetBundle::LoadFromFile(path, OffsetOf(name)));
}

// Creates the entry when missing. A load that then fails leaves it with no bundle and loadStarted
// set, so FindItem returning an entry does not prove there is a bundle.
void BundleManager::CheckLoadStarted(const std::string& name) { mBundleItems[name].loadStarted = true; }

BundleManager::BundlePtr BundleManager::AddBundleItem(const std::string& name, BundlePtr bundle) {
  BundleItem& item = mBundleItems[name];
  // Two loads of one name can both finish, say a synchronous one while LoadRoutine waits. The
  // first bundle stays, the later one is unloaded with its objects, and the count goes from 1 to
  // 2. The pointer comparison keeps the entry's own bundle from being unloaded when both are the
  // same object.
  if (!Live(item.bundle)) item.bundle = std::move(bundle);
  else if (Live(bundle) && bundle != item.bundle) bundle->Unload(true);
  if (Live(item.bundle)) ++item.retainCount;
  return item.bundle;
}

void BundleManager::UnloadBundle(const std::string& name, bool unloadAllLoadedObject) {
  auto it = mBundleItems.find(name);
  if (it == mBundleItems.end()) return;
  // With a count of 2 the first call only lowers it to 1; the second reaches 0 and goes on. An
  // entry without a bundle, at count 0, drops to -1 and is removed as well.
  if (--it->second.retainCount > 0) return;
  // Moved out first, because erasing the entry would destroy its pointer before Unload could be
  // called on it.
  BundlePtr bundle = std::move(it->second.bundle);
  mBundleItems.erase(it);
  if (Live(bundle)) bundle->Unload(unloadAllLoadedObject);
}

// Builds the whole list as one text so that it is logged in a single call; a null bundle is logged
// as "bundle=null".
void BundleManager::LogBundle(const BundlePtr& bundle) {
  std::ostringstream text;
  text << "bundle=" << (bundle ? bundle->name() : "null");
  if (bundle) {
    text << " [" << bundle->id() << "]";
    const auto names = bundle->GetAllAssetNames();
    for (std::size_t i = 0; i < names.size(); ++i) text << "\ni=" << i << '\t' << names[i];
  }
  text << '\n';
  engine::Log::Info(text.str());
}

}  // namespace bubble
