/*
 * Runs one libcurl transfer per request: the caller's thread stores the settings, and Send starts
 * a worker in Run, which sets up curl, blocks in curl_easy_perform and turns the outcome into one
 * Result. Meanwhile curl calls OnHeader, OnBody and OnProgress on that worker, with the request as
 * their context. Progress and the abort flag cross threads as atomics; the plain result fields are
 * published by done_, which Finish sets last. Settings must be made before Send, as the worker
 * reads them without a lock.
 */
#include "engine/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kAllowedProtocols = "http,https";
constexpr const char* kSecureProtocols = "https";
constexpr std::string_view kContentLength = "content-length:";

// Without this, curl_easy_init would do the global set-up itself, possibly on several workers at
// once. Send therefore calls it before starting its thread.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Header lines arrive from curl with their line ending, which this takes off. The casts matter:
// isspace is undefined for negative char values.
std::string Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  return std::string(text);
}

// Only the text is lowered, so the prefix must already be lower case: HTTPS: matches the prefix
// https:, but a prefix with capitals would match nothing.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

float Fraction(double done, double total) {
  if (total <= 0) return 0.f;
  return static_cast<float>(std::clamp(done / total, 0.0, 1.0));
}

}  // namespace

WebRequest::WebRequest(std::string url) : url_(std::move(url)) {}

WebRequest::~WebRequest() {
  Abort();
  if (worker_.joinable()) worker_.join();
  if (file_) std::fclose(file_);
}

void WebRequest::SetPostData(std::string formBody) {
  postData_ = std::move(formBody);
  // Kept apart from the body, so that an empty body still makes a POST.
  post_ = true;
}

void WebRequest::SetTimeout(int seconds) { timeoutSeconds_ = std::max(seconds, 0); }

void WebRequest::SetDownloadFile(std::filesystem::path path) { downloadFile_ = std::move(path); }

void WebRequest::SetMaxBytes(std::uint64_t bytes) { maxBytes_ = bytes; }

void WebRequest::SetConnectTimeout(int seconds) {
  connectTimeoutSeconds_ = seconds > 0 ? seconds : kDefaultConnectTimeoutSeconds;
}

void WebRequest::SetLowSpeedLimit(long bytesPerSecond, int seconds) {
  lowSpeedBytesPerSecond_ = bytesPerSecond > 0 && seconds > 0 ? bytesPerSecond : 0;
  lowSpeedSeconds_ = bytesPerSecond > 0 && seconds > 0 ? seconds : 0;
}

const char* WebRequest::RedirectProtocolsFor(std::string_view url) {
  return StartsWithNoCase(url, "https:") ? kSecureProtocols : kAllowedProtocols;
}

void WebRequest::Send() {
  if (sent_ || isDone()) return;
  sent_ = true;
  InitCurlOnce();
  worker_ = std::thread([this] { Run(); });
}

// A running transfer only gets a flag, which OnProgress reads on the worker. An unsent request has
// no worker to call Finish, so it is finished here, and sent_ keeps a later Send from starting it.
void WebRequest::Abort() {
  if (isDone()) return;
  abortRequested_.store(true);
  if (!sent_) {
    sent_ = true;
    Finish(Result::ConnectionError, kAbortedError);
  }
}

WebRequest::Result WebRequest::result() const { return isDone() ? result_ : Result::InProgress; }

bool WebRequest::isNetworkError() const {
  Result r = result();
  return r == Result::ConnectionError || r == Result::DataProcessingError;
}

long WebRequest::responseCode() const { return isDone() ? responseCode_ : 0; }
std::string WebRequest::error() const { return isDone() ? error_ : std::string(); }
// Copies the whole body on each call, so keep the result rather than asking repeatedly. After an
// HTTP error, a body kept in memory can still be read here.
std::string WebRequest::text() const { return isDone() ? body_ : std::string(); }

float WebRequest::downloadProgress() const {
  if (result() == Result::Success) return 1.f;
  return Fraction(static_cast<double>(received_.load()), static_cast<double>(expected_.load()));
}

float WebRequest::uploadProgress() const {
  if (result() == Result::Success) return 1.f;
  return Fraction(static_cast<double>(uploadSent_.load()), static_cast<double>(uploadTotal_.load()));
}

void WebRequest::Finish(Result result, std::string error) {
  result_ = result;
  error_ = std::move(error);
  // Must stay last: the release store pairs with the acquire in isDone, so a thread that sees true
  // also sees the result and error written above.
  done_.store(true, std::memory_order_release);
}

std::size_t WebRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto* request = static_cast<WebRequest*>(self);
  const std::size_t bytes = size * count;
  // A body without a stated length is stopped where it passes the limit.
  if (request->received_.load(std::memory_order_relaxed) + bytes > request->limit_) {
    // The chunk is refused whole: with a limit of 100 and 90 received, 10 more bytes pass and 11
    // fail. Returning fewer bytes than given makes curl stop with CURLE_WRITE_ERROR, and Run then
    // reports this text.
    request->writeError_ = request->LimitError();
    return 0;
  }
  if (request->file_) {
    if (std::fwrite(data, 1, bytes, request->file_) != bytes) {
      request->writeError_ = "Cannot write " + request->downloadFile_.string() + kPartialSuffix + ": " +
                             std::strerror(errno);
      return 0;  // makes the transfer fail with a write error
    }
  } else {
    request->body_.append(data, bytes);
  }
  request->received_.fetch_add(bytes, std::memory_order_relaxed);
  return bytes;
}

std::size_t WebRequest::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  auto* request = static_cast<WebRequest*>(self);
  const std::size_t bytes = size * count;
  std::string_view line(data, bytes);
  if (line.starts_with("HTTP/")) {
    // Each response of a redirect chain starts over.
    request->statusLine_ = Trimmed(line);
    // Otherwise the length of a redirect's own page could stand as the total for the final body.
    request->expected_.store(0);
  } else if (StartsWithNoCase(line, kContentLength)) {
    std::string value = Trimmed(line.substr(kContentLength.size()));
    long long length = 0;
    try {
      length = std::stoll(value);
    } catch (const std::exception&) {
      length = 0;  // a malformed length only costs the progress figure
    }
    request->expected_.store(std::max<long long>(length, 0));
  }
  return bytes;
}

// A non-zero return makes curl end the transfer; this is how a running one notices Abort.
int WebRequest::OnProgress(void* self, std::int64_t, std::int64_t, std::int64_t ulTotal, std::int64_t ulNow) {
  auto* request = static_cast<WebRequest*>(self);
  request->uploadTotal_.store(ulTotal);
  request->uploadSent_.store(ulNow);
  return request->abortRequested_.load() ? 1 : 0;
}

std::string WebRequest::LimitError() const {
  return "Response body larger than the limit of " + std::to_string(limit_) + " bytes";
}

void WebRequest::Run() {
  const bool inMemory = downloadFile_.empty();
  // With no limit set, a body in memory gets 32 MiB and a file 256 MiB. A file may be given more,
  // but 64 MiB asked for in memory comes down to 32 on the next line.
  limit_ = maxBytes_ > 0 ? maxBytes_ : inMemory ? kMaxMemoryBodyBytes : kDefaultMaxFileBytes;
  if (inMemory) limit_ = std::min<std::uint64_t>(limit_, kMaxMemoryBodyBytes);
  std::filesystem::path partial;
  if (!downloadFile_.empty()) {
    partial = downloadFile_;
    partial += kPartialSuffix;
    file_ = std::fopen(partial.c_str(), "wb");
    if (!file_) {
      Finish(Result::DataProcessingError, "Cannot write " + partial.string() + ": " + std::strerror(errno));
      return;
    }
  }

  CURL* curl = curl_easy_init();
  char curlError[CURL_ERROR_SIZE] = {};
  // Stands if no handle could be made, so that case ends below as a connection error.
  CURLcode code = CURLE_FAILED_INIT;
  if (curl) {
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocolsFor(url_));
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals would reach the whole process
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds_));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeoutSeconds_));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, lowSpeedBytesPerSecond_);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(lowSpeedSeconds_));
    // A stated length over the limit is refused before any of the body comes.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit_));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &WebRequest::OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // curl leaves the progress callback off by default; without this line neither Abort nor the
    // upload figures would work during a transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (post_) {
      curl_easy_setopt(curl, CURLOPT_POST, 1L);
      // curl keeps this pointer without copying, so postData_ must stay unchanged until the
      // transfer ends. The explicit size lets the body contain zero bytes.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, postData_.c_str());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postData_.size()));
    }
    code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &responseCode_);
    curl_easy_cleanup(curl);
  }

  Result result = Result::Success;
  std::string error;
  // Asked first, so an abort wins over whatever curl reports, even over a transfer that had just
  // completed.
  if (abortRequested_.load()) {
    result = Result::ConnectionError;
    error = kAbortedError;
  } else if (code == CURLE_WRITE_ERROR && !writeError_.empty()) {
    result = Result::DataProcessingError;
    error = writeError_;
  } else if (code == CURLE_FILESIZE_EXCEEDED) {
    result = Result::DataProcessingError;
    error = LimitError();
  } else if (code != CURLE_OK) {
    result = Result::ConnectionError;
    error = curlError[0] != '\0' ? curlError : curl_easy_strerror(code);
  } else if (responseCode_ >= 400) {
    // curl counts a 404 as a completed transfer, so the status has to be checked separately.
    result = Result::ProtocolError;
    error = statusLine_.empty() ? "HTTP " + std::to_string(responseCode_) : statusLine_;
  }

  if (file_) {
    // Closing flushes buffered data, so a full disk may show only now. It comes before the rename,
    // so that a file whose last bytes failed to be written never replaces the target.
    bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    std::error_code fsError;
    if (result == Result::Success && !closed) {
      result = Result::DataProcessingError;
      error = "Cannot write " + partial.string();
    }
    if (result == Result::Success) {
      std::filesystem::rename(partial, downloadFile_, fsError);
      if (fsError) {
        result = Result::DataProcessingError;
        error = "Cannot replace " + downloadFile_.string() + ": " + fsError.message();
      }
    }
    // Covers a failed close or rename too. An error from the removal is ignored, as the request
    // has already failed.
    if (result != Result::Success) std::filesystem::remove(partial, fsError);
  }
  Finish(result, std::move(error));
}

}  // namespace engine
