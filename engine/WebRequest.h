#pragma once
// One HTTP(S) request: a GET, or a POST of a form-encoded body, whose response body is kept in
// memory or streamed into a file. The transfer runs on a worker thread of its own; the main
// thread polls isDone (once per frame, typically from a routine) and then reads the outcome, so
// nothing of the request ever calls back into game code.
//
// Owned by whoever holds it. Settings are read when Send is called; later changes are ignored.
// Deleting a request aborts a transfer in flight and waits for its thread to finish.
//
// Files: the body goes to a temporary file beside the target (target + ".part"), which replaces
// the target only when the request succeeded. A failed or aborted request removes the partial
// file and leaves what was at the target untouched.
//
// Safety: only http and https addresses are followed (redirects included, at most
// kMaxRedirects); a body kept in memory is limited to kMaxMemoryBodyBytes.

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

namespace engine {

class WebRequest {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

  static constexpr std::size_t kMaxMemoryBodyBytes = 32u << 20;
  static constexpr long kMaxRedirects = 5;
  static constexpr const char* kPartialSuffix = ".part";
  static constexpr const char* kAbortedError = "Request aborted";

  /// A GET of the address.
  explicit WebRequest(std::string url);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  /// Makes the request a POST with this application/x-www-form-urlencoded body.
  void SetPostData(std::string formBody);
  /// Limits the whole transfer to this many seconds; 0 or less means no limit.
  void SetTimeout(int seconds);
  /// Streams the body into this file (see Files above) instead of keeping it in memory.
  void SetDownloadFile(std::filesystem::path path);

  /// Starts the transfer on its worker thread. A second call does nothing.
  void Send();
  /// Stops the transfer; the request then ends (soon, not at once) as a connection error with
  /// kAbortedError. A request never sent is done at once. Nothing when already done.
  void Abort();

  /// True once the transfer has ended in any way; the outcome below is final from then on.
  bool isDone() const { return done_.load(std::memory_order_acquire); }
  Result result() const;
  /// The server answered with a status of 400 or more.
  bool isHttpError() const { return result() == Result::ProtocolError; }
  /// No answer could be had or kept (connection, time-out, abort, writing the body).
  bool isNetworkError() const;
  /// The HTTP status of the last response; 0 before one arrived.
  long responseCode() const;
  /// Why the request failed ("HTTP/1.1 404 Not Found", a connection message); empty on success
  /// and while in progress.
  std::string error() const;
  /// The body kept in memory (empty while in progress and for file downloads).
  std::string text() const;
  /// Fraction of the body received, 0 to 1; 0 while its length is unknown, 1 once succeeded.
  float downloadProgress() const;
  /// Fraction of a POST body sent, 0 to 1.
  float uploadProgress() const;
  std::uint64_t downloadedBytes() const { return received_.load(std::memory_order_relaxed); }
  const std::string& url() const { return url_; }
  bool isPost() const { return post_; }

 private:
  void Run();
  void Finish(Result result, std::string error);
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
  static int OnProgress(void* self, std::int64_t dlTotal, std::int64_t dlNow, std::int64_t ulTotal,
                        std::int64_t ulNow);

  std::string url_;
  std::string postData_;
  bool post_ = false;
  int timeoutSeconds_ = 0;
  std::filesystem::path downloadFile_;

  std::thread worker_;
  bool sent_ = false;
  std::atomic<bool> done_{false};
  std::atomic<bool> abortRequested_{false};
  std::atomic<std::uint64_t> received_{0};
  std::atomic<std::int64_t> expected_{0};
  std::atomic<std::int64_t> uploadTotal_{0};
  std::atomic<std::int64_t> uploadSent_{0};

  // Written by the worker only, read by others only once done_ is set.
  Result result_ = Result::InProgress;
  long responseCode_ = 0;
  std::string error_;
  std::string body_;
  std::string statusLine_;
  std::FILE* file_ = nullptr;
  std::string writeError_;
};

}  // namespace engine
