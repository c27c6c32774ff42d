/*
 * Runs downloads against the fixture's server and checks what each requester is told and what
 * lands on disk. Tasks are keyed by address: the first does the transfer, and later ones for that
 * address ride on it and learn so from the duplicate flag. Each completion is stored as an
 * Outcome, where an empty error means success, and the tests step the world until enough have
 * arrived. The last test covers the text helper, which delivers the body or no value.
 */
#include "core/net/FileDownloadTask.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "core/common/Cipher.h"
#include "core/net/TextDownloader.h"
#include "engine/AppFolders.h"
#include "engine/WebRequest.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/NetFixture.h"

namespace bubble {
namespace {

struct Outcome {
  std::string error;
  bool isDuplicated;
  // Comparison and PrintTo let EXPECT_EQ check whole lists of outcomes and print them readably;
  // GoogleTest finds PrintTo by argument lookup.
  bool operator==(const Outcome&) const = default;
  friend void PrintTo(const Outcome& o, std::ostream* out) { *out << "(\"" << o.error << "\", " << o.isDuplicated << ")"; }
};

class FileDownloadTaskTest : public test::NetFixture {
 protected:
  // The completion callback holds this, so a download must not report after the fixture is gone.
  std::shared_ptr<FileDownloadTask> Download(const std::string& path, const std::string& file,
                                             FileDownloadTask::ProgressAction progress = nullptr) {
    return std::make_shared<FileDownloadTask>(server.Url(path), (folder / file).string(), std::move(progress),
                                              [this](const std::string& error, bool dup) {
                                                outcomes.push_back({error, dup});
                                              });
  }
  std::vector<Outcome> outcomes;
};

TEST_F(FileDownloadTaskTest, TwoRequestsOfOneAddressShareOneTransfer) {
  server.Route("/bundle", {200, "OK", {"bundle-bytes"}});
  auto first = Download("/bundle", "first.bin");
  auto second = Download("/bundle", "second.bin");
  first->StartDownload(true);
  second->StartDownload(true);
  EXPECT_TRUE(FileDownloadTask::IsUrlDowndloading(server.Url("/bundle")));
  ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 2; }));
  EXPECT_EQ(outcomes, (std::vector<Outcome>{{"", false}, {"", true}}));
  EXPECT_EQ(server.RequestCount("/bundle"), 1);
  EXPECT_EQ(ReadFile(folder / "first.bin"), "bundle-bytes");
  // The shared transfer writes to the first task's path only; a duplicate reports success although
  // its own target file was not created.
  EXPECT_FALSE(std::filesystem::exists(folder / "second.bin"));
  EXPECT_FALSE(FileDownloadTask::IsUrlDowndloading(server.Url("/bundle")));
}

TEST_F(FileDownloadTaskTest, ExistingFileIsReportedUnlessOverwritten) {
  server.Route("/data", {200, "OK", {"fresh"}});
  WriteFile(folder / "data.bin", "kept");
  // Without overwriting, an existing file is reported before the call returns. The flag is true
  // here although no other task is involved, so it means "not transferred for you" rather than
  // "shared".
  Download("/data", "data.bin")->StartDownload(false);
  EXPECT_EQ(outcomes, (std::vector<Outcome>{{"", true}}));
  EXPECT_EQ(server.RequestCount("/data"), 0);

  Download("/data", "data.bin")->StartDownload(true);
  ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 2; }));
  EXPECT_EQ(outcomes[1], (Outcome{"", false}));
  EXPECT_EQ(ReadFile(folder / "data.bin"), "fresh");
}

TEST_F(FileDownloadTaskTest, FailedDownloadReportsTheErrorAndKeepsTheOldFile) {
  Download("/missing", "absent.bin")->StartDownload(true);
  ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 1; }));
  // The status line comes first; the second part is added when no file is at the target path. The
  // good.bin case below has an old file, so its error is the status line alone.
  const std::string missing = "HTTP/1.1 404 Not Found | [FileDownloadTask]File does not exist.";
  EXPECT_EQ(outcomes[0], (Outcome{missing, false}));
  // The key is still in flight for a frame after the report; a requester joining then is served.
  Download("/missing", "late.bin")->StartDownload(true);
  Frames(1);
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(outcomes[1], (Outcome{missing, true}));
  EXPECT_EQ(server.RequestCount("/missing"), 1);

  WriteFile(folder / "good.bin", "good");
  // The key is free again by now, so this task does its own transfer and reports false.
  Download("/missing", "good.bin")->StartDownload(true);
  ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 3; }));
  EXPECT_EQ(outcomes[2], (Outcome{"HTTP/1.1 404 Not Found", false}));
  EXPECT_EQ(ReadFile(folder / "good.bin"), "good");
}

TEST_F(FileDownloadTaskTest, DownloadOverItsSizeCapFailsAndKeepsTheOldFile) {
  server.Route("/large", {200, "OK", {std::string(4096, 'z')}, false, false});
  WriteFile(folder / "large.bin", "good");
  auto task = Download("/large", "large.bin");
  // The cap is set on the task before it starts. The 4096 byte body goes over 1024, and the error
  // names the limit.
  task->maxBytes = 1024;
  task->StartDownload(true);
  ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 1; }));
  EXPECT_NE(outcomes[0].error.find("limit of 1024 bytes"), std::string::npos) << outcomes[0].error;
  EXPECT_EQ(ReadFile(folder / "large.bin"), "good");
}

TEST_F(FileDownloadTaskTest, ProgressIsReportedOncePerWholePercent) {
  // The chunks bring the total to 13, 27, 29 and 1000 of 1000 bytes, that is 1.3, 2.7, 2.9 and 100
  // percent. The whole percents are 1, 2, 2 and 100, so the third chunk stays silent.
  server.Route("/big", {200, "OK", {std::string(13, 'a'), std::string(14, 'b'), std::string(2, 'c'), std::string(971, 'd')},
                        true});
  std::vector<float> progress;
  auto task = Download("/big", "big.bin", [&](float p) { progress.push_back(p); });
  // Passing a progress action switches update listening on; the argument test below shows it off
  // without one.
  EXPECT_TRUE(task->listenUpdate());
  task->StartDownload(true);
  // Lets one chunk out, waits until the request has counted it, then steps one more frame so that
  // the task's update sees the new total. A failed ASSERT_TRUE leaves only this lambda, not the
  // test.
  auto receive = [&](std::uint64_t total) {
    server.Release(1);
    ASSERT_TRUE(StepUntil([&] { return task->webRequest() && task->webRequest()->downloadedBytes() == total; }));
    Frames(1);
  };
  receive(13);
  receive(27);
  receive(29);  // still 2 %: no report
  EXPECT_EQ(progress, (std::vector<float>{0.013f, 0.027f}));
  server.Release(1);
  ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
  EXPECT_EQ(outcomes[0], (Outcome{"", false}));
  EXPECT_EQ(ReadFile(folder / "big.bin").size(), 1000u);
}

TEST_F(FileDownloadTaskTest, ArgumentsAndCachePath) {
  EXPECT_THROW(FileDownloadTask("", "x", nullptr, nullptr), std::invalid_argument);
  EXPECT_THROW(FileDownloadTask("http://127.0.0.1/x", "", nullptr, nullptr), std::invalid_argument);
  EXPECT_FALSE(FileDownloadTask("http://127.0.0.1/x", "x", nullptr, nullptr).listenUpdate());

  engine::AppFolders::SetTemporaryCachePath(folder / "cache");
  // The file name is the MD5 of the whole address, so the ../ parts cannot lead out of the cache
  // folder.
  const std::string url = "http://cdn.example/a/../../etc/passwd";
  EXPECT_EQ(FileDownloadTask::GetCacheFilePath(url), (folder / "cache" / Cipher::EncryptMD5(url)).string());
  EXPECT_EQ(FileDownloadTask::GetCacheFilePath(""), "");
  // The cache path is a static setting, so it is reset for the tests that follow.
  engine::AppFolders::SetTemporaryCachePath({});
}

TEST_F(FileDownloadTaskTest, TextDownloaderGivesTheBodyOrNone) {
  test::LogCapture log;
  server.Route("/text", {200, "OK", {"hello"}});
  std::vector<std::optional<std::string>> texts;
  TextDownloader::DownloadText(server.Url("/text"), [&](std::optional<std::string> t) { texts.push_back(t); });
  TextDownloader::DownloadText(server.Url("/none"), [&](std::optional<std::string> t) { texts.push_back(t); });
  ASSERT_TRUE(StepUntil([&] { return texts.size() == 2; }));
  // The two addresses are separate transfers whose answers may come in either order, so they are
  // counted and not read by index. The failed one gives no value rather than an empty text.
  EXPECT_TRUE(std::count(texts.begin(), texts.end(), std::optional<std::string>("hello")) == 1);
  EXPECT_TRUE(std::count(texts.begin(), texts.end(), std::nullopt) == 1);
}

}  // namespace
}  // namespace bubble
