#pragma once
// Fetches a text from a web address outside the scheduler's keying (every call is its own
// transfer) and hands it to a callback on the main thread.

#include <functional>
#include <optional>
#include <string>

namespace bubble {

class TextDownloader {
 public:
  static constexpr int DefaultTimeout = 15;  // seconds
  static inline bool sDbg = false;
  /// Kept for the older request path; both paths use the same request here.
  static inline bool sUseOldWWW = false;

  /// GETs the url and calls back with the body, or with none when the request failed (logged).
  /// Nothing happens while no scheduler runs.
  static void DownloadText(const std::string& url, std::function<void(std::optional<std::string>)> callback,
                           int timeout = DefaultTimeout);
};

}  // namespace bubble
