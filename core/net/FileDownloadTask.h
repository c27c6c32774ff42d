#pragma once
// Downloads one address into a file and tells its requesters the outcome. Two downloads of one
// address in flight share one transfer: the first requester hears (error, false), each later one
// (error, true), and only the first task's save path is written. The body only replaces the
// file at the save path once the whole of it has arrived with a success status (see
// engine::WebRequest); a failed download leaves what was there.
//
// Hold it in a shared_ptr (make_shared) and call StartDownload. Callbacks run on the main thread.

#include <functional>
#include <set>
#include <string>

#include "core/net/WebAsyncTask.h"

namespace bubble {

class FileDownloadTask : public WebAsyncTask {
 public:
  using ProgressAction = std::function<void(float progress)>;
  /// error is empty on success; isDuplicatedTask is true when another task's transfer served it.
  using FileSavedAction = std::function<void(const std::string& error, bool isDuplicatedTask)>;

  static constexpr const char* kFileMissingError = " | [FileDownloadTask]File does not exist.";

  /// Logs each download's start and outcome when on.
  static inline bool sDbg = false;

  /// Throws std::invalid_argument for an empty url or save path. Listens to updates exactly when
  /// a progress receiver is given.
  FileDownloadTask(std::string url, std::string savePath, ProgressAction progressAction,
                   FileSavedAction onFileSaveAction);

  /// Downloads; without overwrite an existing file is reported at once as ("", true).
  void StartDownload(bool overwrite);
  const std::string& SavePath() const { return mSavePath; }

  /// The temporary cache folder joined with the MD5 hex of the url; empty for an empty url.
  static std::string GetCacheFilePath(const std::string& url);
  /// Whether a download of the url has started and not yet finished.
  static bool IsUrlDowndloading(const std::string& url);

  void OnCancel(bool isDuplicatedTask) override;

 protected:
  void OnProgressChange(float progress, bool isDuplicatedTask) override;
  std::shared_ptr<engine::WebRequest> CreateRequest(const std::string& url, const std::string& postData) override;
  engine::Routine OnWebDone(engine::WebRequest& loader, std::string error) override;

 private:
  static std::set<std::string>& sUrls();

  std::string mSavePath;
  ProgressAction mProgressAction;
  FileSavedAction mOnFileSavedAction;
};

}  // namespace bubble
