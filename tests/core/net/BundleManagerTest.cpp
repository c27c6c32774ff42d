/*
 * Loads asset bundles through the manager, using the fixture's server and folder, and checks what
 * reaches the callback. A request gives a name and may carry a descriptor with address, digest and
 * location. A remote bundle is taken from disk if its digest fits, downloaded otherwise, and then
 * kept by name with a retain count. The helpers build real bundle files and gather results in
 * received, where null stands for a failure; asynchronous answers arrive while StepUntil runs.
 */
#include "core/net/BundleManager.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/files/MyFileUtils.h"
#include "engine/AppFolders.h"
#include "engine/AssetBundle.h"
#include "engine/Sprite.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/NetFixture.h"

namespace bubble {
namespace {

constexpr const char* kName = "resourcesremote";

std::string PngBytes(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  // Saving needs a buffer of fixed size, here 65536 bytes, far more than the few pixels used in
  // these tests take. It is cut to the real length afterwards.
  std::string bytes(1 << 16, '\0');
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 0 leaves the stream open, so its position, the number of bytes written, can still be read
  // below.
  IMG_SavePNG_RW(s, out, 0);
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(s);
  return bytes;
}

class BundleManagerTest : public test::NetFixture {
 protected:
  // Both paths are static settings that outlive the fixture. They point into the test's folder
  // here, and the destructor resets them so that later tests do not inherit them.
  BundleManagerTest() {
    engine::AppFolders::SetPersistentDataPath(folder / "data");
    engine::AppFolders::SetStreamingAssetsPath(folder / "streaming");
  }
  ~BundleManagerTest() override {
    engine::AppFolders::SetPersistentDataPath({});
    engine::AppFolders::SetStreamingAssetsPath({});
  }

  // The bytes of a bundle file for a name, holding one background sprite of the given width.
  std::string BundleBytes(const std::string& name, int width) {
    const auto file = folder / "built.bundle";
    // The offset of the content is computed from the name, so the bytes belong to a bundle loaded
    // under that same name.
    engine::AssetBundle::WriteFile(file, static_cast<std::uint64_t>(BundleManager::CalBundleOffset(name)),
                                   {{"bg_event", engine::AssetBundle::Kind::Sprite, PngBytes(width, 2)}});
    return ReadFile(file);
  }
  // The digest helper reads from a path, so the bytes take a detour through a scratch file.
  std::string Md5Of(const std::string& bytes) {
    WriteFile(folder / "digest.tmp", bytes);
    return MyFileUtils::GetFileMD5((folder / "digest.tmp").string());
  }
  BundleResourceBase Remote(const std::string& path, const std::string& md5) {
    return {kName, server.Url(path), md5, BundleResourceLocation::Remote, 1};
  }
  BundleManager::BundleCallback Collect() {
    return [this](BundleManager::BundlePtr bundle) { received.push_back(std::move(bundle)); };
  }
  // Tests give each build of a bundle its own width, so the width tells which file was loaded; -1
  // means that the bundle or the sprite is missing.
  int Width(const BundleManager::BundlePtr& bundle) {
    auto sprite = bundle ? bundle->LoadSprite("bg_event") : nullptr;
    return sprite ? static_cast<int>(sprite->width()) : -1;
  }

  BundleManager manager;
  std::vector<BundleManager::BundlePtr> received;
};

TEST_F(BundleManagerTest, OffsetAndPathDependOnTheBareName) {
  const auto offset = BundleManager::CalBundleOffset(kName);
  EXPECT_GE(offset, BundleManager::kOffsetBase);
  EXPECT_LT(offset, BundleManager::kOffsetBase + BundleManager::kOffsetSpan);
  // A bracketed prefix, the letter case and a .bundle or .bundleaz ending do not count: all three
  // reduce to resourcesremote.
  for (const char* same : {"resourcesremote.bundleaz", "[v2]resourcesremote", "[x]ResourcesRemote.bundle"})
    EXPECT_EQ(BundleManager::CalBundleOffset(same), offset) << same;
  EXPECT_NE(BundleManager::CalBundleOffset("resourceslocal"), offset);

  // A remote path ends in .bundleaz exactly once, whether or not the name brought the ending; the
  // local path below keeps the name as given.
  const auto expected = (folder / "data" / "Bundles_Android" / "resourcesremote.bundleaz").string();
  EXPECT_EQ(manager.GetRemoteBundlePath(kName), expected);
  EXPECT_EQ(manager.GetRemoteBundlePath("resourcesremote.bundleaz"), expected);
  EXPECT_EQ(manager.GetLocalBundlePath("maps.bundle"), (folder / "streaming" / "Bundles_Android" / "maps.bundle").string());
  EXPECT_EQ(BundleManager::GetCurrentPlatformTargetName(), "Android");
}

TEST_F(BundleManagerTest, RemoteBundleIsDownloadedCheckedAndShared) {
  const std::string bytes = BundleBytes(kName, 7);
  server.Route("/rr", {200, "OK", {bytes}});
  const auto res = Remote("/rr", Md5Of(bytes));
  // Null here is not a failure: it means that the answer comes later through the callback.
  EXPECT_EQ(manager.LoadBundleAsync(kName, &res, Collect(), 0), nullptr);
  EXPECT_EQ(manager.LoadBundleAsync(kName, &res, Collect(), 0), nullptr);  // overlaps the first
  ASSERT_TRUE(StepUntil([&] { return received.size() == 2; }));
  ASSERT_NE(received[0], nullptr);
  EXPECT_EQ(received[0], received[1]);
  EXPECT_EQ(Width(received[0]), 7);
  EXPECT_EQ(server.RequestCount("/rr"), 1);
  // The two overlapping requests share one download and count as one retain; the request made
  // after loading adds the second.
  EXPECT_EQ(manager.FindItem(kName)->retainCount, 1);
  EXPECT_EQ(ReadFile(manager.GetRemoteBundlePath(kName)), bytes);

  // Loaded: answered at once, before returning.
  auto again = manager.LoadBundleAsync(kName, &res, Collect(), 0);
  EXPECT_EQ(again, received[0]);
  EXPECT_EQ(received.size(), 3u);
  EXPECT_EQ(manager.FindItem(kName)->retainCount, 2);

  // Two retains need two unloads. The first only lowers the count; the second removes the entry
  // and unloads the bundle although again still points to it.
  manager.UnloadBundle(kName, true);
  EXPECT_TRUE(again->isLoaded());
  manager.UnloadBundle(kName, true);
  EXPECT_EQ(manager.FindItem(kName), nullptr);
  EXPECT_FALSE(again->isLoaded());
  manager.UnloadBundle("never-loaded", true);
}

TEST_F(BundleManagerTest, StoredFileWithAnotherDigestIsDownloadedAgain) {
  test::LogCapture log;
  const std::string fresh = BundleBytes(kName, 9);
  // The stored file has width 3 and the served one 9, so the width below shows which was used.
  WriteFile(manager.GetRemoteBundlePath(kName), BundleBytes(kName, 3));
  server.Route("/rr", {200, "OK", {fresh}});
  const auto res = Remote("/rr", Md5Of(fresh));
  manager.LoadBundleAsync(kName, &res, Collect(), 0);
  ASSERT_TRUE(StepUntil([&] { return received.size() == 1; }));
  EXPECT_EQ(Width(received[0]), 9);
  EXPECT_EQ(server.RequestCount("/rr"), 1);

  // A stored file whose digest matches is used without a download.
  BundleManager other;
  // A second manager has nothing in memory, so it has to go to the stored file; the request count
  // stays at 1.
  other.LoadBundleAsync(kName, &res, Collect(), 0);
  ASSERT_TRUE(StepUntil([&] { return received.size() == 2; }));
  EXPECT_EQ(Width(received[1]), 9);
  EXPECT_EQ(server.RequestCount("/rr"), 1);
}

TEST_F(BundleManagerTest, FreshDownloadWithAnotherDigestIsDeletedAndNotUsed) {
  test::LogCapture log;
  server.Route("/rr", {200, "OK", {BundleBytes(kName, 4)}});
  // The digest fits neither the stored file nor the served one. The stored file is replaced by a
  // download, which fails the same check and is deleted, so nothing is left on disk to be loaded
  // later.
  const auto res = Remote("/rr", "0123456789abcdef0123456789abcdef");
  WriteFile(manager.GetRemoteBundlePath(kName), "tampered");
  manager.LoadBundleAsync(kName, &res, Collect(), 0);
  ASSERT_TRUE(StepUntil([&] { return received.size() == 1; }));
  EXPECT_EQ(received[0], nullptr);
  EXPECT_FALSE(std::filesystem::exists(manager.GetRemoteBundlePath(kName)));
  EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(BundleManagerTest, EmptyDigestLoadsWhateverIsStored) {
  WriteFile(manager.GetRemoteBundlePath(kName), BundleBytes(kName, 5));
  // With no digest to compare, the stored file is taken as it is and the server is not asked.
  const auto res = Remote("/rr", "");
  manager.LoadBundleAsync(kName, &res, Collect(), 0);
  ASSERT_TRUE(StepUntil([&] { return received.size() == 1; }));
  EXPECT_EQ(Width(received[0]), 5);
  EXPECT_EQ(server.RequestCount("/rr"), 0);
}

TEST_F(BundleManagerTest, FailuresGiveNoneWithALoggedError) {
  test::LogCapture log;
  // No route exists for this path, so the transfer fails and must leave no file behind.
  const auto failing = Remote("/absent", "");
  manager.LoadBundleAsync(kName, &failing, Collect(), 0);
  ASSERT_TRUE(StepUntil([&] { return received.size() == 1; }));
  EXPECT_EQ(received[0], nullptr);
  EXPECT_FALSE(std::filesystem::exists(manager.GetRemoteBundlePath(kName)));

  // Without an address there is nothing to wait for: the null comes before the call returns, so no
  // stepping is needed.
  BundleResourceBase noAddress{kName, "", "", BundleResourceLocation::Remote, 0};
  manager.LoadBundleAsync(kName, &noAddress, Collect(), 0);
  EXPECT_EQ(received.size(), 2u);
  EXPECT_EQ(received[1], nullptr);

  // A stored file that is no bundle: the entry stays empty.
  WriteFile(manager.GetRemoteBundlePath(kName), "not a bundle at all, just bytes");
  const auto any = Remote("/rr", "");
  manager.LoadBundleAsync(kName, &any, Collect(), 0);
  ASSERT_TRUE(StepUntil([&] { return received.size() == 3; }));
  EXPECT_EQ(received[2], nullptr);
  // The failed load leaves an entry under the name, so code that finds an item must still check
  // its bundle for null.
  EXPECT_EQ(manager.FindItem(kName)->bundle, nullptr);
  EXPECT_GE(log.Count(engine::LogLevel::Error), 3);
}

TEST_F(BundleManagerTest, NamesThatCouldLeaveTheFolderAreRefused) {
  test::LogCapture log;
  server.Route("/rr", {200, "OK", {"x"}});
  for (const char* name : {"../escape", "a/b", "..", "", ".hidden", "c:\\evil", "sub\\file"}) {
    BundleResourceBase res{name, server.Url("/rr"), "", BundleResourceLocation::Remote, 0};
    manager.LoadBundleAsync(name, &res, Collect(), 0);
    EXPECT_EQ(manager.GetRemoteBundlePath(name), "") << name;
  }
  // All seven names are answered before their calls return. The frames stepped next show that no
  // request was merely delayed.
  EXPECT_EQ(received, std::vector<BundleManager::BundlePtr>(7, nullptr));
  Frames(2);
  EXPECT_EQ(server.RequestCount("/rr"), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "escape.bundleaz"));

  // A sound requested name with a descriptor whose own name (the save path's) climbs out.
  received.clear();
  // The requested name passes, so the descriptor's name needs the same check, or the download
  // would be saved two folders up.
  BundleResourceBase res{"../../escape", server.Url("/rr"), "", BundleResourceLocation::Remote, 0};
  manager.LoadBundleAsync(kName, &res, Collect(), 0);
  Frames(10);
  EXPECT_EQ(received, std::vector<BundleManager::BundlePtr>(1, nullptr));
  EXPECT_EQ(server.RequestCount("/rr"), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "escape.bundleaz"));
  EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape.bundleaz"));
}

TEST_F(BundleManagerTest, LocalBundlesLoadSynchronouslyOrAsynchronously) {
  WriteFile(manager.GetLocalBundlePath("packaged"), BundleBytes("packaged", 6));
  // With a null descriptor the bundle comes from the streaming folder. LoadBundle both returns it
  // and calls the callback, whereas the asynchronous call below returns null and answers later.
  auto bundle = manager.LoadBundle("packaged", nullptr, Collect(), 0);
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(received.size(), 1u);
  EXPECT_EQ(Width(bundle), 6);

  WriteFile(manager.GetLocalBundlePath("second"), BundleBytes("second", 2));
  EXPECT_EQ(manager.LoadBundleAsync("second", nullptr, Collect(), 0), nullptr);
  ASSERT_TRUE(StepUntil([&] { return received.size() == 2; }));
  EXPECT_EQ(Width(received[1]), 2);

  test::LogCapture log;
  // The cast makes a location value of 7, which is answered with null at once and not with an
  // exception.
  BundleResourceBase odd{"odd", "", "", static_cast<BundleResourceLocation>(7), 0};
  manager.LoadBundleAsync("odd", &odd, Collect(), 0);
  EXPECT_EQ(received.size(), 3u);
  EXPECT_EQ(received[2], nullptr);
}

}  // namespace
}  // namespace bubble
