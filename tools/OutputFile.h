#pragma once
// Writes generated content into the build's asset tree.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tools {

class OutputFile {
 public:
  /// Writes `bytes` to `path`, creating its folders; a file that already holds exactly these
  /// bytes is left untouched so that its time stamp does not trigger later build steps.
  /// Returns false (after printing why) when the file cannot be written.
  static bool WriteIfChanged(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
};

}  // namespace tools
