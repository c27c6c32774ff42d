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
// kMaxRedirects), and a request made over https follows redirects to https only, never down to
// plain http. A body is limited to a number of bytes (SetMaxBytes; a body kept in memory never
// beyond kMaxMemoryBodyBytes): a larger one fails the request, refused before it starts when
// the server states its length. A connection must be made within the connect time-out, and a
// transfer that stays below the low-speed limit for its whole period is given up.

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

class WebRequest {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

  static constexpr std::size_t kMaxMemoryBodyBytes = 32u << 20;
  /// The default limit of a body streamed into a file: as large as an asset bundle may be.
  static constexpr std::uint64_t kDefaultMaxFileBytes = 256u << 20;
  static constexpr int kDefaultConnectTimeoutSeconds = 15;
  static constexpr long kDefaultLowSpeedBytesPerSecond = 100;
  static constexpr int kDefaultLowSpeedSeconds = 30;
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
  /// Limits the body to this many bytes (0: the default, kDefaultMaxFileBytes for a file and
  /// kMaxMemoryBodyBytes in memory; a body in memory never exceeds the latter).
  void SetMaxBytes(std::uint64_t bytes);
  /// Limits the time to make the connection; 0 or less means the default.
  void SetConnectTimeout(int seconds);
  /// Gives up a transfer slower than bytesPerSecond for `seconds` in a row; either 0 or less
  /// switches the check off.
  void SetLowSpeedLimit(long bytesPerSecond, int seconds);

  /// The protocols redirects of a request to this address may follow: "https" for an https
  /// address (no downgrade), else "http,https".
  static const char* RedirectProtocolsFor(std::string_view url);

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
  std::string LimitError() const;
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
  static int OnProgress(void* self, std::int64_t dlTotal, std::int64_t dlNow, std::int64_t ulTotal,
                        std::int64_t ulNow);

  std::string url_;
  std::string postData_;
  bool post_ = false;
  int timeoutSeconds_ = 0;
  int connectTimeoutSeconds_ = kDefaultConnectTimeoutSeconds;
  long lowSpeedBytesPerSecond_ = kDefaultLowSpeedBytesPerSecond;
  int lowSpeedSeconds_ = kDefaultLowSpeedSeconds;
  std::uint64_t maxBytes_ = 0;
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
  std::uint64_t limit_ = 0;  // the body limit in force, set when the transfer starts
  std::string writeError_;
};

}  // namespace engine
