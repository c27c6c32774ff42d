/*
 * Stores integers by appending them at a fixed width and loads them back as one vector.
 * SetFileName comes first, since the path is built from the name it sets; Append then opens the
 * file when needed and leaves it open. Append and Read both pass their bytes through mBytesBuffer,
 * so its contents mean nothing between calls and one recorder must not be used from two threads at
 * once.
 */
#include "core/files/IntegerFileRecorder.h"

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "core/files/MyFileUtils.h"
#include "engine/Log.h"

namespace bubble {

IntegerFileRecorder::IntegerFileRecorder(std::string path, int bytesPerItem)
    : mPath(std::move(path)), mBytesPerItem(bytesPerItem), mBytesBuffer(kBufferBytes) {
  // Each allowed width divides kBufferBytes evenly, so no item is split between two buffer loads;
  // Append's test for an exactly full buffer relies on this.
  if (bytesPerItem != 1 && bytesPerItem != 2 && bytesPerItem != 4)
    throw std::invalid_argument("bytesPerItem=" + std::to_string(bytesPerItem) + " should be 1 or 2, 4.");
}

IntegerFileRecorder::~IntegerFileRecorder() { CloseFileStream(); }

void IntegerFileRecorder::SetFileName(std::string fileName) {
  // The open stream still belongs to the old name, and Append would go on writing there.
  CloseFileStream();
  mFileName = std::move(fileName);
}

void IntegerFileRecorder::CloseFileStream() {
  if (!mFileStream.is_open()) return;
  mFileStream.flush();
  mFileStream.close();
  mFileStream.clear();
}

std::vector<int> IntegerFileRecorder::Read() {
  const std::string file = FilePath();
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return ZERO_INTEGERS;
  CloseFileStream();
  const std::uintmax_t length = std::filesystem::file_size(file, error);
  // Bytes after the last whole item are left out: 10 bytes at width 4 count as 2 items.
  const std::uintmax_t count = error ? 0 : length / static_cast<std::uintmax_t>(mBytesPerItem);
  if (error || count > static_cast<std::uintmax_t>(std::numeric_limits<std::int32_t>::max())) {
    engine::Log::Warning("IntegerFileRecorder: cannot read ", file);
    return ZERO_INTEGERS;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<int> items;
  items.reserve(static_cast<std::size_t>(count));
  const std::size_t chunkItems = kBufferBytes / static_cast<std::size_t>(mBytesPerItem);
  while (items.size() < count) {
    // At width 4 a chunk is 16384 items, so 20000 items load as 16384 and then 3616.
    const std::size_t want = std::min<std::size_t>(chunkItems, static_cast<std::size_t>(count) - items.size());
    in.read(reinterpret_cast<char*>(mBytesBuffer.data()), static_cast<std::streamsize>(want * mBytesPerItem));
    if (static_cast<std::size_t>(in.gcount()) != want * static_cast<std::size_t>(mBytesPerItem)) {
      engine::Log::Warning("IntegerFileRecorder: short read of ", file);
      return ZERO_INTEGERS;
    }
    for (std::size_t i = 0; i < want; ++i) {
      std::uint32_t bits = 0;
      for (int b = 0; b < mBytesPerItem; ++b)
        bits |= std::uint32_t(mBytesBuffer[i * static_cast<std::size_t>(mBytesPerItem) + static_cast<std::size_t>(b)])
                << (8 * b);
      items.push_back(static_cast<int>(bits));  // widths 1 and 2 stay unsigned; width 4 wraps to signed
    }
  }
  return items;
}

void IntegerFileRecorder::Append(const std::vector<int>& data) { Append(data, 0, static_cast<int>(data.size())); }

void IntegerFileRecorder::Append(const std::vector<int>& data, int start, int end) {
  if (start < 0 || end < start || static_cast<std::size_t>(end) > data.size()) {
    engine::Log::Warning("IntegerFileRecorder: items [", start, ", ", end, ") lie outside data of ", data.size());
    return;
  }
  if (!mFileStream.is_open()) {
    MyFileUtils::MakePath(mPath);
    mFileStream.open(FilePath(), std::ios::binary | std::ios::app);
    if (!mFileStream.is_open()) {
      engine::Log::Warning("IntegerFileRecorder: cannot open ", FilePath(), " for writing");
      return;
    }
  }
  std::size_t used = 0;
  for (int i = start; i < end; ++i) {
    // Only the low bytes are kept: at width 2, 70000 is stored as 4464, and at width 1, -1 reads
    // back as 255.
    const auto bits = static_cast<std::uint32_t>(data[static_cast<std::size_t>(i)]);
    for (int b = 0; b < mBytesPerItem; ++b) mBytesBuffer[used++] = static_cast<std::uint8_t>(bits >> (8 * b));
    if (used == mBytesBuffer.size()) {
      mFileStream.write(reinterpret_cast<const char*>(mBytesBuffer.data()), static_cast<std::streamsize>(used));
      used = 0;
    }
  }
  // Writes what the loop left over, possibly nothing. An empty range therefore still creates the
  // file.
  mFileStream.write(reinterpret_cast<const char*>(mBytesBuffer.data()), static_cast<std::streamsize>(used));
  mFileStream.flush();
  if (!mFileStream) {
    engine::Log::Warning("IntegerFileRecorder: cannot write ", FilePath());
    // Lets the next Append reopen the file; buffers written before the failure may already be in
    // it.
    CloseFileStream();
  }
}

void IntegerFileRecorder::ClearRecord() {
  CloseFileStream();
  std::error_code error;
  if (std::filesystem::is_directory(mPath, error) && std::filesystem::exists(FilePath(), error))
    MyFileUtils::RemoveFile(FilePath());
}

}  // namespace bubble
