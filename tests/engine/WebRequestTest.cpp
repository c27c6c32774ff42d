/*
 * Runs WebRequest end to end against an HTTP server on the loopback interface. A typical test
 * registers a route, builds a request on its URL, sets limits or a target file, sends it, and
 * polls isDone() before it reads the result. The cases cover plain success, the separate kinds of
 * failure, the timeouts and size limit, redirects, form posts, downloads to a file, and stopping a
 * request in flight. Two rules recur: a failed download leaves the target file as it was, and the
 * temporary ".part" file beside it is gone afterwards.
 */
#include "engine/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/engine/LoopbackHttpServer.h"

namespace engine {
namespace {

using testing::LoopbackHttpServer;

// The transfer runs on its own thread; the test waits for it in real time, with a generous
// limit so that a hang fails instead of blocking the run.
bool WaitFor(const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The condition is checked before the limit, so one that already holds returns true without a
  // sleep.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::string ReadFile(const std::filesystem::path& path) {
  // A file that cannot be opened gives an empty string, so a comparison with the expected content
  // also fails when the file is missing.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// GoogleTest builds a new fixture for each test, so routes do not carry over. Requests are locals
// of the test bodies and are destroyed before the folder and the server.
class WebRequestTest : public ::testing::Test {
 protected:
  WebRequestTest() {
    folder = std::filesystem::temp_directory_path() / ("bubble_web_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  ~WebRequestTest() override { std::filesystem::remove_all(folder); }

  // ASSERT_TRUE needs a void function and returns from Finish alone: after a hang the test body
  // still goes on to its own checks.
  static void Finish(WebRequest& request) {
    request.Send();
    ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
  }

  LoopbackHttpServer server;
  std::filesystem::path folder;
};

TEST_F(WebRequestTest, GetKeepsTheBodyInMemory) {
  // The body is given in two pieces, so "hello" also shows that the pieces are joined in order.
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
    // This server lives just long enough to hand out a URL with its port. It is destroyed at the
    // end of the block, before the request is sent, so the connection finds no listener.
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

TEST_F(WebRequestTest, LowSpeedLimitEndsAStalledTransfer) {
  server.Route("/stalled", {200, "OK", {"first part", "never sent"}, true, false});
  WebRequest request(server.Url("/stalled"));
  // No overall timeout is set here, so the low speed limit has to end the transfer. After
  // Release(1) the server has sent the 10 bytes of "first part" and then falls quiet.
  request.SetLowSpeedLimit(1000, 1);
  request.Send();
  server.Release(1);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
  // This bound is tighter than the 20 seconds WaitFor allows, so a request that ends late fails
  // too.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_TRUE(request.isNetworkError());
}

TEST_F(WebRequestTest, ConnectTimeoutEndsAConnectionThatIsNeverAccepted) {
  // A listener whose accept queue is full drops further connection attempts unanswered.
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed port lets the kernel pick a free one; getsockname reads it back into the same
  // struct for the URL below.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 0), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  // Linux still completes a connection by itself with a backlog of 0, so several are opened to
  // fill the queue. They are non-blocking because an unanswered connect would hold up the test,
  // and stay open until the end to keep the queue full.
  std::vector<int> fillers;
  for (int i = 0; i < 4; ++i) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    fillers.push_back(fd);
  }
  // Gives the fillers time to take their places before the request tries to connect.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));

  WebRequest request("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
  request.SetConnectTimeout(1);
  request.Send();
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(WaitFor([&] { return request.isDone(); }));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_TRUE(request.isNetworkError());
  for (int fd : fillers) ::close(fd);
  ::close(listener);
}

TEST_F(WebRequestTest, BodiesOverTheLimitFailAndLeaveTheTargetAlone) {
  const auto target = folder / "big.bin";
  // The temporary stream closes at the end of this statement, so "old" is on disk before any
  // request starts.
  std::ofstream(target) << "old";
  const std::string kilobyte(1024, 'x');
  for (bool unsized : {false, true}) {
    SCOPED_TRACE(unsized ? "no stated length" : "stated length");
    // Two pieces of 1024 bytes make 2048. The first stays under the limit of 1500 and the second
    // crosses it, so without a stated length the excess shows only while the body arrives.
    server.Route("/big", {200, "OK", {kilobyte, kilobyte}, false, false}, {"", unsized});
    WebRequest toFile(server.Url("/big"));
    toFile.SetDownloadFile(target);
    toFile.SetMaxBytes(1500);
    Finish(toFile);
    EXPECT_EQ(toFile.result(), WebRequest::Result::DataProcessingError);
    EXPECT_NE(toFile.error().find("1500"), std::string::npos) << toFile.error();
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_FALSE(std::filesystem::exists(folder / "big.bin.part"));

    WebRequest inMemory(server.Url("/big"));
    inMemory.SetMaxBytes(1500);
    Finish(inMemory);
    EXPECT_EQ(inMemory.result(), WebRequest::Result::DataProcessingError);

    WebRequest withinLimit(server.Url("/big"));
    // The limit is inclusive: a body of exactly 2048 bytes passes.
    withinLimit.SetMaxBytes(2048);
    Finish(withinLimit);
    EXPECT_EQ(withinLimit.text().size(), 2048u);
  }
}

TEST_F(WebRequestTest, RedirectsFollowWithinHttpButNeverDownFromHttps) {
  // The scheme is matched without regard to case, and an https address yields a list without http.
  EXPECT_STREQ(WebRequest::RedirectProtocolsFor("https://cdn.example/b.bundleaz"), "https");
  EXPECT_STREQ(WebRequest::RedirectProtocolsFor("HTTPS://cdn.example/b"), "https");
  EXPECT_STREQ(WebRequest::RedirectProtocolsFor("http://cdn.example/b"), "http,https");

  server.Route("/moved", {302, "Found", {}, false, false}, {"Location: " + server.Url("/here") + "\r\n"});
  server.Route("/here", {200, "OK", {"arrived"}, false, false});
  WebRequest request(server.Url("/moved"));
  Finish(request);
  EXPECT_EQ(request.text(), "arrived");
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

  // The route answers 200, so the failure comes from the missing parent folder and counts as a
  // data error, not a network error.
  WebRequest unwritable(server.Url("/data"));
  unwritable.SetDownloadFile(folder / "no_such_folder" / "data.bin");
  Finish(unwritable);
  EXPECT_EQ(unwritable.result(), WebRequest::Result::DataProcessingError);
}

TEST_F(WebRequestTest, ProgressAndAbortOfAHeldBody) {
  const auto target = folder / "held.bin";
  // The pieces add up to 13 + 987 = 1000 bytes, so progress after the first one is 13 / 1000 =
  // 0.013.
  server.Route("/held", {200, "OK", {std::string(13, 'a'), std::string(987, 'b')}, true});
  WebRequest request(server.Url("/held"));
  request.SetDownloadFile(target);
  request.Send();
  server.Release(1);
  ASSERT_TRUE(WaitFor([&] { return request.downloadedBytes() == 13; }));
  EXPECT_FLOAT_EQ(request.downloadProgress(), 0.013f);
  EXPECT_TRUE(std::filesystem::exists(folder / "held.bin.part"));

  request.Abort();
  // The test still waits after Abort(), since the transfer ends on its own thread; the checks on
  // the files rely on it being done.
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
  // Waits until the server has counted the request, so that the deletion meets a transfer under
  // way and not one yet to connect.
  ASSERT_TRUE(WaitFor([&] { return server.RequestCount("/held") == 1; }));
  request.reset();  // must return, not wait for the held body
  SUCCEED();
}

}  // namespace
}  // namespace engine
