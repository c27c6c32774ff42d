#pragma once
// Keeps a run of integers in a binary file with no header: each item is 1, 2 or 4 bytes,
// little-endian, holding the low 8, 16 or 32 bits of the integer written (items of 1 and 2 bytes
// read back unsigned). The write stream stays open from the first Append until CloseFileStream,
// SetFileName, Read or ClearRecord.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace bubble {

class IntegerFileRecorder {
 public:
  static inline const std::vector<int> ZERO_INTEGERS{};
  static constexpr std::size_t kBufferBytes = 65536;

  /// The file lives in the folder `path`; its name comes from SetFileName. Throws
  /// std::invalid_argument when bytesPerItem is not 1, 2 or 4.
  IntegerFileRecorder(std::string path, int bytesPerItem);
  ~IntegerFileRecorder();
  IntegerFileRecorder(const IntegerFileRecorder&) = delete;
  IntegerFileRecorder& operator=(const IntegerFileRecorder&) = delete;

  /// Closes the open stream, then takes the new name.
  void SetFileName(std::string fileName);
  std::string FilePath() const { return mPath + "/" + mFileName; }
  /// Every item of the file; ZERO_INTEGERS when the file is missing or unreadable (logged).
  std::vector<int> Read();
  void Append(const std::vector<int>& data);
  /// Appends data[start, end).
  void Append(const std::vector<int>& data, int start, int end);
  /// Closes the stream and deletes the file.
  void ClearRecord();
  void CloseFileStream();

 private:
  std::string mPath;
  std::string mFileName;
  int mBytesPerItem;
  std::ofstream mFileStream;
  std::vector<std::uint8_t> mBytesBuffer;
};

}  // namespace bubble
