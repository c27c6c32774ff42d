/*
 * Puts a byte vector on disk only when the bytes there differ: it reads the old file whole,
 * compares, then creates the folders and overwrites. Each failure it detects is reported on
 * std::cerr and returned as false.
 */
#include "tools/OutputFile.h"

#include <fstream>
#include <iostream>
#include <iterator>

namespace tools {

bool OutputFile::WriteIfChanged(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  {
    // The inner scope closes this stream before the path is opened for writing.
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
      const std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(existing)), std::istreambuf_iterator<char>());
      if (old == bytes) return true;
    }
  }
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) {
    std::cerr << "Cannot create folder " << path.parent_path() << ": " << error.message() << "\n";
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::cerr << "Cannot write " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace tools
