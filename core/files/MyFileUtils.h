#pragma once
// File services: the MD5 of a file (the bundle loader's digest check), path parts, file search by
// pattern, folder creation and checked copy and move. Patterns are ECMAScript regular
// expressions searched anywhere in the path. Failures of folder creation and deletion are logged
// and answered false; the rest report errors as their notes say.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bubble {

class MyFileUtils {
 public:
  static constexpr std::string_view RegexAny = ".*";
  static constexpr std::string_view RegexNone = "";
  static constexpr std::string_view RegexJpg = "\\.jpg$";
  static constexpr std::string_view RegexPng = "\\.png$";
  static constexpr std::string_view RegexJpgPng = "\\.(jpg|png)$";

  /// The MD5 of the file's bytes as 32 lower-case hex digits. Throws std::runtime_error when the
  /// file is missing or unreadable.
  static std::string GetFileMD5(const std::string& filePath);

  static std::string GetFileName(const std::string& path);
  static std::string GetFileNameWithoutExtension(const std::string& path);
  static std::string GetDirectoryName(const std::string& path);
  static std::string CombinePath(const std::string& directory, const std::string& file);

  /// The matching paths at or under `path` (see the search rules in the source), appended to
  /// resFiles when given. maxDepth 0: the path itself; above 0: its direct files; below 0: its
  /// whole subtree. Listings are in name order.
  static std::vector<std::string> FindFiles(const std::string& path, bool dirOnly,
                                            std::vector<std::string>* resFiles, std::string_view matchRegex,
                                            std::optional<std::string_view> excludeRegex, int maxDepth);
  /// False when the path is not empty and does not match; else true when there is no exclusion
  /// pattern or the path does not match it.
  static bool IsMatch(const std::string& path, std::string_view matchRegex,
                      std::optional<std::string_view> excludeRegex);
  /// The pattern of names ending in the type ("png" and ".png" give the same).
  static std::string RegexOfFileType(const std::string& fileType);
  /// Creates the folder and its missing parents; true when it exists at the end.
  static bool MakePath(const std::string& path);
  /// Copies src to dst (or into dst when it is a folder), unless src is missing, the target is
  /// src, or the target exists and overwrite is off. True when a copy was made.
  static bool CopyFileChecked(const std::string& src, const std::string& dst, bool overwrite);
  /// Moves src to dst (or into dst when it is a folder), replacing the target. True when moved.
  static bool MoveFileChecked(const std::string& src, const std::string& dst);
  /// Deletes a file; false (logged) when that fails. A missing file counts as deleted.
  static bool RemoveFile(const std::string& path);
};

}  // namespace bubble
