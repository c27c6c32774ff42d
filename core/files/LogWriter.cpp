/*
 * Writes log lines to a time-stamped file and removes old ones as new ones are made. The
 * constructor clears and creates right away, Write repeats the creation if it failed, and Destroy
 * closes the stream. Write, Destroy and logFileFullName take _lock, whereas CreateLogFile and
 * CleanUp do not, because Write calls them while holding it.
 */
#include "core/files/LogWriter.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/files/MyFileUtils.h"
#include "engine/AppFolders.h"
#include "engine/Log.h"

namespace bubble {
namespace {

constexpr const char* kLogFolder = "RunLog";
// Largest unit first, each two digits wide, so comparing names as text compares their times;
// 14:05:02 gives the ending 140502.
constexpr const char* kTimeFormat = "%y%m%d%H%M%S";

std::string LocalTimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32] = {};
  std::strftime(text, sizeof text, kTimeFormat, &local);
  return text;
}

}  // namespace

std::string LogWriter::logPath() { return (engine::AppFolders::PersistentDataPath() / kLogFolder).string(); }

LogWriter::LogWriter(std::string folder) : mFolder(std::move(folder)) {
  CleanUp();
  CreateLogFile();
}

LogWriter::~LogWriter() { Destroy(); }

void LogWriter::CleanUp() {
  std::error_code error;
  if (!std::filesystem::is_directory(mFolder, error)) {
    MyFileUtils::MakePath(mFolder);
    return;
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(mFolder, error))
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
  // Each call removes at most one file, and only once fileCount is reached.
  if (names.size() < static_cast<std::size_t>(fileCount)) return;
  // Names carry their creation time, so the first in order is the oldest.
  const auto oldest = std::min_element(names.begin(), names.end());
  MyFileUtils::RemoveFile((std::filesystem::path(mFolder) / *oldest).string());
}

void LogWriter::CreateLogFile() {
  CleanUp();
  const std::string file = (std::filesystem::path(mFolder) / ("Log_" + LocalTimeStamp() + ".txt")).string();
  std::error_code error;
  if (!std::filesystem::exists(file, error)) MyFileUtils::MakePath(mFolder);
  streamWriter.open(file, std::ios::app);
  if (!streamWriter.is_open()) {
    engine::Log::Error("LogWriter.CreateLogFile Exception:", "cannot open ", file);
    return;
  }
  // Set only after a successful open; while it is empty, Write tries to create the file again.
  mLogFileFullName = file;
}

void LogWriter::Write(const std::string& content) {
  std::lock_guard lock(_lock);
  if (mLogFileFullName.empty()) CreateLogFile();
  if (!streamWriter.is_open()) {
    engine::Log::Error("LogWriter.Write streamWriter == null", content);
    return;
  }
  streamWriter << content << '\n';
  // Hands each line to the system at once, so it survives a crash of the game.
  streamWriter.flush();
}

void LogWriter::Destroy() {
  std::lock_guard lock(_lock);
  if (!streamWriter.is_open()) return;
  // The file name stays set, so a Write after this logs an error and opens no new file.
  streamWriter.close();
  if (!streamWriter) engine::Log::Error("LogWriter.Write Exception", "cannot close ", mLogFileFullName);
  streamWriter.clear();
}

std::string LogWriter::logFileFullName() const {
  std::lock_guard lock(_lock);
  return mLogFileFullName;
}

}  // namespace bubble
