/*
 * Moves raw bytes between memory and one file, and packs or unpacks fields in a byte buffer. The
 * codecs are static and touch no file: a caller fills a buffer with the Put methods and passes it
 * to Write, or takes the result of Read through the Get methods in the same order and widths, with
 * one index carried along. Read opens its own input stream, while Write keeps mFileStream open
 * between calls.
 */
#include "core/files/ByteFileRecorder.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "core/files/MyFileUtils.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

namespace bubble {
namespace {

constexpr int kIntBytes = 4;

// Adds as size_t so that the sum cannot overflow an int. In a 10-byte buffer a 4-byte field fits
// at 6 and throws at 7.
void CheckRoom(std::size_t bufferSize, int index, int width) {
  if (index < 0 || width < 0 || static_cast<std::size_t>(index) + static_cast<std::size_t>(width) > bufferSize)
    throw std::out_of_range("field of " + std::to_string(width) + " bytes at " + std::to_string(index) +
                            " does not fit a buffer of " + std::to_string(bufferSize));
}

}  // namespace

ByteFileRecorder::ByteFileRecorder(std::string path, std::string fileName)
    : mPath(std::move(path)), mFileName(std::move(fileName)) {}

ByteFileRecorder::~ByteFileRecorder() { CloseFileStream(); }

ByteFileRecorder::Bytes ByteFileRecorder::Read() {
  const std::string file = FilePath();
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return ZERO_INTEGERS;
  if (mFileStream.is_open()) mFileStream.flush();  // what was written so far is part of the file
  const std::uintmax_t length = std::filesystem::file_size(file, error);
  if (error || length > static_cast<std::uintmax_t>(std::numeric_limits<std::int32_t>::max())) {
    engine::Log::Warning("ByteFileRecorder: cannot read ", file, error ? ": " + error.message() : ": too large");
    return ZERO_INTEGERS;
  }
  std::ifstream in(file, std::ios::binary);
  // An empty file gives an empty vector, which a caller cannot tell from a missing one.
  Bytes bytes(static_cast<std::size_t>(length));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in || static_cast<std::uintmax_t>(in.gcount()) < length) {
    engine::Log::Warning("ByteFileRecorder: short read of ", file);
    return ZERO_INTEGERS;
  }
  return bytes;
}

void ByteFileRecorder::Write(const Bytes& data, int start, int end, std::int64_t& dst) {
  if (start < 0 || end < start || static_cast<std::size_t>(end) > data.size()) {
    engine::Log::Warning("ByteFileRecorder: bytes [", start, ", ", end, ") lie outside data of ", data.size());
    return;
  }
  const std::string file = FilePath();
  if (!mFileStream.is_open()) {
    MyFileUtils::MakePath(mPath);
    std::error_code error;
    // Opening with in and out does not create a file, and adding trunc would wipe the records
    // already there, so a missing file is first created empty.
    if (!std::filesystem::exists(file, error)) std::ofstream(file, std::ios::binary);
    mFileStream.open(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!mFileStream.is_open()) {
      engine::Log::Warning("ByteFileRecorder: cannot open ", file, " for writing");
      CloseFileStream();
      return;
    }
  }
  if (dst < 0) {
    // With 120 bytes in the file, a dst of -1 becomes 120 and the bytes land from there on.
    mFileStream.seekp(0, std::ios::end);
    dst = static_cast<std::int64_t>(mFileStream.tellp());
  }
  mFileStream.seekp(static_cast<std::streamoff>(dst));
  mFileStream.write(reinterpret_cast<const char*>(data.data()) + start, end - start);
  mFileStream.flush();
  if (!mFileStream) {
    engine::Log::Warning("ByteFileRecorder: cannot write ", file, " at ", dst);
    // Closing also clears the error state, so the next Write opens the file afresh.
    CloseFileStream();
  }
}

void ByteFileRecorder::CloseFileStream() {
  if (!mFileStream.is_open()) return;
  mFileStream.flush();
  mFileStream.close();
  mFileStream.clear();
}

void ByteFileRecorder::PutInt(Bytes& buffer, int& index, std::int32_t value) {
  CheckRoom(buffer.size(), index, kIntBytes);
  const auto bits = static_cast<std::uint32_t>(value);
  // Lowest byte first: 258 is stored as 2, 1, 0, 0. Shifting the unsigned copy makes negative
  // values work alike, -2 giving 254, 255, 255, 255.
  for (int i = 0; i < kIntBytes; ++i) buffer[static_cast<std::size_t>(index + i)] = static_cast<std::uint8_t>(bits >> (8 * i));
  index += kIntBytes;
}

std::int32_t ByteFileRecorder::GetInt(const Bytes& buffer, int& index) {
  CheckRoom(buffer.size(), index, kIntBytes);
  std::uint32_t bits = 0;
  for (int i = 0; i < kIntBytes; ++i) bits |= std::uint32_t(buffer[static_cast<std::size_t>(index + i)]) << (8 * i);
  index += kIntBytes;
  return static_cast<std::int32_t>(bits);
}

void ByteFileRecorder::PutString(Bytes& buffer, int& index, const std::string& str, int constLength) {
  // The limit counts UTF-8 bytes, not characters. A text of exactly constLength bytes fits and
  // gets no zero after it.
  if (str.size() > static_cast<std::size_t>(std::max(constLength, 0)))
    throw std::length_error("string is too long, str=" + str + " str.Length=" +
                            std::to_string(engine::Utf8::CodePointCount(str)) +
                            " convertBytes.Length=" + std::to_string(str.size()) +
                            " constLength=" + std::to_string(constLength));
  if (constLength <= 0) return;
  CheckRoom(buffer.size(), index, constLength);
  for (int i = 0; i < constLength; ++i)
    buffer[static_cast<std::size_t>(index + i)] =
        static_cast<std::size_t>(i) < str.size() ? static_cast<std::uint8_t>(str[static_cast<std::size_t>(i)]) : 0;
  index += constLength;
}

std::string ByteFileRecorder::GetString(const Bytes& buffer, int& index, int constLength) {
  if (constLength <= 0) return {};
  CheckRoom(buffer.size(), index, constLength);
  std::string text;
  for (int i = 0; i < constLength; ++i) {
    const std::uint8_t byte = buffer[static_cast<std::size_t>(index + i)];
    if (byte == 0) break;
    text += static_cast<char>(byte);
  }
  // Moves past the whole width even when a zero ended the text early: "ab" in a field of 8
  // advances index by 8.
  index += constLength;
  return text;
}

}  // namespace bubble
