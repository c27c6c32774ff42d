#pragma once
// Reads and writes one binary record file (folder + "/" + file name) and offers the field codecs
// records are built from: 4-byte little-endian integers and fixed-width UTF-8 texts padded with
// zero bytes. The record layout is the caller's. The write stream stays open from the first
// write until CloseFileStream (or the recorder's end). Read and write errors are logged as
// warnings, never thrown; the codecs throw on misuse (see each).

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace bubble {

class ByteFileRecorder {
 public:
  using Bytes = std::vector<std::uint8_t>;
  /// The "nothing read" answer.
  static inline const Bytes ZERO_INTEGERS{};

  ByteFileRecorder(std::string path, std::string fileName);
  ~ByteFileRecorder();
  ByteFileRecorder(const ByteFileRecorder&) = delete;
  ByteFileRecorder& operator=(const ByteFileRecorder&) = delete;

  std::string FilePath() const { return mPath + "/" + mFileName; }
  /// The whole file, or ZERO_INTEGERS when it is missing, short or unreadable.
  Bytes Read();
  /// Writes data[start, end) at byte position dst; a negative dst becomes the file's length
  /// (so the caller learns where the bytes went). dst is not advanced.
  void Write(const Bytes& data, int start, int end, std::int64_t& dst);
  /// Flushes and closes the write stream, if any.
  void CloseFileStream();

  /// Field codecs: each advances index past the field. Throw std::out_of_range when the field
  /// does not fit the buffer; PutString throws std::length_error when the text is too long.
  static void PutInt(Bytes& buffer, int& index, std::int32_t value);
  static std::int32_t GetInt(const Bytes& buffer, int& index);
  static void PutString(Bytes& buffer, int& index, const std::string& str, int constLength);
  static std::string GetString(const Bytes& buffer, int& index, int constLength);

 private:
  std::string mPath;
  std::string mFileName;
  std::fstream mFileStream;
};

}  // namespace bubble
