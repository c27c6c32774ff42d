#include "core/net/FileDownloadTask.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "core/common/Cipher.h"
#include "engine/AppFolders.h"
#include "engine/Log.h"
#include "engine/WebRequest.h"

namespace bubble {

std::set<std::string>& FileDownloadTask::sUrls() {
  static std::set<std::string> urls;
  return urls;
}

FileDownloadTask::FileDownloadTask(std::string url, std::string savePath, ProgressAction progressAction,
                                   FileSavedAction onFileSaveAction)
    : WebAsyncTask(url) {
  if (url.empty()) throw std::invalid_argument("FileDownloadTask: Invalid url: " + url);
  if (savePath.empty()) throw std::invalid_argument("FileDownloadTask: Invalid save path for url: " + url);
  mSavePath = std::move(savePath);
  mProgressAction = std::move(progressAction);
  mOnFileSavedAction = std::move(onFileSaveAction);
  SetListenUpdate(static_cast<bool>(mProgressAction));
}

void FileDownloadTask::StartDownload(bool overwrite) {
  std::error_code error;
  if (!overwrite && std::filesystem::exists(mSavePath, error)) {
    if (mOnFileSavedAction) mOnFileSavedAction("", true);
    return;
  }
  if (sDbg) engine::Log::Info("FileDownloadTask: start ", url(), " -> ", mSavePath);
  sUrls().insert(url());
  StartTask(false);
}

std::string FileDownloadTask::GetCacheFilePath(const std::string& url) {
  if (url.empty()) return {};
  return (engine::AppFolders::TemporaryCachePath() / Cipher::EncryptMD5(url)).string();
}

bool FileDownloadTask::IsUrlDowndloading(const std::string& url) { return sUrls().count(url) != 0; }

void FileDownloadTask::OnProgressChange(float progress, bool) {
  if (mProgressAction) mProgressAction(progress);
}

std::shared_ptr<engine::WebRequest> FileDownloadTask::CreateRequest(const std::string& address,
                                                                   const std::string& body) {
  auto request = WebAsyncTask::CreateRequest(address, body);
  request->SetDownloadFile(mSavePath);
  return request;
}

void FileDownloadTask::OnCancel(bool isDuplicatedTask) {
  WebAsyncTask::OnCancel(isDuplicatedTask);
  // A cancelled download never reaches OnWebDone, so it is no longer downloading from here on.
  if (!isDuplicatedTask) sUrls().erase(url());
}

engine::Routine FileDownloadTask::OnWebDone(engine::WebRequest&, std::string error) {
  sUrls().erase(url());
  if (canceled()) co_return;
  std::error_code fsError;
  if (!std::filesystem::exists(mSavePath, fsError)) error += kFileMissingError;
  if (sDbg) engine::Log::Info("FileDownloadTask: done ", url(), " error=", error);

  auto report = [&error](const FileSavedAction& action, bool isDuplicated) {
    if (!action) return;
    // One requester's failing receiver must not keep the outcome from the others.
    try {
      action(error, isDuplicated);
    } catch (const std::exception& e) {
      engine::Log::Error("FileDownloadTask: an outcome receiver failed: ", e.what());
    }
  };
  std::vector<const AsyncTask*> reported{this};
  auto reportDuplicates = [&] {
    std::shared_ptr<AsyncTask> next = duplicatedTask();
    while (auto duplicate = std::dynamic_pointer_cast<FileDownloadTask>(next)) {
      next = duplicate->duplicatedTask();
      if (std::find(reported.begin(), reported.end(), duplicate.get()) != reported.end()) continue;
      reported.push_back(duplicate.get());
      report(duplicate->mOnFileSavedAction, true);
    }
  };
  report(mOnFileSavedAction, false);
  reportDuplicates();
  co_await engine::NextFrame();
  // The key stays in flight through that frame: requesters that joined meanwhile would
  // otherwise never hear back.
  reportDuplicates();
}

}  // namespace bubble
