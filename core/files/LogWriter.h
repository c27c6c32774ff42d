#pragma once
// Writes a text log of the run into a folder that keeps only the newest few log files
// ("Log_yyMMddHHmmss.txt", local time). Write may be called from any thread: one lock guards the
// whole write.

#include <fstream>
#include <mutex>
#include <string>

namespace bubble {

class LogWriter {
 public:
  static constexpr int fileCount = 5;
  /// The default folder: the persistent data folder + "/RunLog".
  static std::string logPath();

  /// Cleans the folder up and opens a new log file in it for appending.
  explicit LogWriter(std::string folder = logPath());
  ~LogWriter();
  LogWriter(const LogWriter&) = delete;
  LogWriter& operator=(const LogWriter&) = delete;

  /// Writes the content and a line break, flushed; makes the log file first when there is none.
  void Write(const std::string& content);
  /// Closes the log file.
  void Destroy();
  /// The log file; empty until one was made.
  std::string logFileFullName() const;

 private:
  void CleanUp();
  void CreateLogFile();

  std::string mFolder;
  std::ofstream streamWriter;
  mutable std::mutex _lock;
  std::string mLogFileFullName;
};

}  // namespace bubble
