#include "engine/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "tests/engine/LoopbackHttpServer.h"

namespace engine {
namespace {

using testing::LoopbackHttpServer;

// The transfer runs on its own thread; the test waits for it in real time, with a generous
// limit so that a hang fails instead of blocking the run.
bool WaitFor(const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class WebRequestTest : public ::testing::Test {
 protected:
  WebRequestTest() {
    folder = std::filesystem::temp_directory_path() / ("bubble_web_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  ~WebRequestTest() override { std::filesystem::remove_all(folder); }

  static void Finish(WebRequest& request) {
    request.Send();
    ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
  }

  LoopbackHttpServer server;
  std::filesystem::path folder;
};

TEST_F(WebRequestTest, GetKeepsTheBodyInMemory) {
  server.Route("/hello", {200, "OK", {"hel", "lo"}});
  WebRequest request(server.Url("/hello"));
  Finish(request);
  EXPECT_EQ(request.result(), WebRequest::Result::Success);
  EXPECT_EQ(request.responseCode(), 200);
  EXPECT_EQ(request.text(), "hello");
  EXPECT_EQ(request.error(), "");
  EXPECT_FLOAT_EQ(request.downloadProgress(), 1.f);
}

TEST_F(WebRequestTest, FailuresAreReportedByKind) {
  WebRequest missing(server.Url("/nothing"));
  Finish(missing);
  EXPECT_TRUE(missing.isHttpError());
  EXPECT_FALSE(missing.isNetworkError());
  EXPECT_EQ(missing.responseCode(), 404);
  EXPECT_EQ(missing.error(), "HTTP/1.1 404 Not Found");

  std::string closedUrl;
  {
    LoopbackHttpServer gone;
    closedUrl = gone.Url("/x");
  }
  WebRequest refused(closedUrl);
  Finish(refused);
  EXPECT_TRUE(refused.isNetworkError());
  EXPECT_FALSE(refused.error().empty());

  // Only web addresses are fetched: a file address from outside data must not read local files.
  WebRequest local("file:///etc/hostname");
  Finish(local);
  EXPECT_TRUE(local.isNetworkError());
  EXPECT_EQ(local.text(), "");
}

TEST_F(WebRequestTest, TimeoutEndsASilentServer) {
  server.Route("/silent", {200, "OK", {}, false, true});
  WebRequest request(server.Url("/silent"));
  request.SetTimeout(1);
  Finish(request);
  EXPECT_TRUE(request.isNetworkError());
  EXPECT_FALSE(request.error().empty());
}

TEST_F(WebRequestTest, PostSendsTheFormBody) {
  server.Route("/form", {200, "OK", {"ok"}});
  WebRequest request(server.Url("/form"));
  request.SetPostData("a=1&b=two");
  Finish(request);
  EXPECT_EQ(request.text(), "ok");
  EXPECT_EQ(server.LastBody("/form"), "a=1&b=two");
  EXPECT_FLOAT_EQ(request.uploadProgress(), 1.f);
}

TEST_F(WebRequestTest, FileDownloadReplacesTheTargetOnlyOnSuccess) {
  const auto target = folder / "data.bin";
  std::ofstream(target) << "old";
  server.Route("/data", {200, "OK", {"new ", "content"}});
  WebRequest good(server.Url("/data"));
  good.SetDownloadFile(target);
  Finish(good);
  EXPECT_EQ(good.result(), WebRequest::Result::Success);
  EXPECT_EQ(ReadFile(target), "new content");
  EXPECT_EQ(good.text(), "");

  // An error page must not take the place of the good file.
  WebRequest bad(server.Url("/missing"));
  bad.SetDownloadFile(target);
  Finish(bad);
  EXPECT_TRUE(bad.isHttpError());
  EXPECT_EQ(ReadFile(target), "new content");
  EXPECT_FALSE(std::filesystem::exists(folder / "data.bin.part"));

  WebRequest unwritable(server.Url("/data"));
  unwritable.SetDownloadFile(folder / "no_such_folder" / "data.bin");
  Finish(unwritable);
  EXPECT_EQ(unwritable.result(), WebRequest::Result::DataProcessingError);
}

TEST_F(WebRequestTest, ProgressAndAbortOfAHeldBody) {
  const auto target = folder / "held.bin";
  server.Route("/held", {200, "OK", {std::string(13, 'a'), std::string(987, 'b')}, true});
  WebRequest request(server.Url("/held"));
  request.SetDownloadFile(target);
  request.Send();
  server.Release(1);
  ASSERT_TRUE(WaitFor([&] { return request.downloadedBytes() == 13; }));
  EXPECT_FLOAT_EQ(request.downloadProgress(), 0.013f);
  EXPECT_TRUE(std::filesystem::exists(folder / "held.bin.part"));

  request.Abort();
  ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
  EXPECT_EQ(request.error(), WebRequest::kAbortedError);
  EXPECT_TRUE(request.isNetworkError());
  EXPECT_FALSE(std::filesystem::exists(folder / "held.bin.part"));
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(WebRequestTest, DeletingARequestInFlightStopsIt) {
  server.Route("/held", {200, "OK", {"x", "y"}, true});
  auto request = std::make_unique<WebRequest>(server.Url("/held"));
  request->Send();
  ASSERT_TRUE(WaitFor([&] { return server.RequestCount("/held") == 1; }));
  request.reset();  // must return, not wait for the held body
  SUCCEED();
}

}  // namespace
}  // namespace engine
