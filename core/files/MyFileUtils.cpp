/*
 * Wraps the standard filesystem library in string-based helpers that keep no state between calls.
 * A search gathers candidate paths and passes each through IsMatch, where the wanted and the
 * excluded pattern are combined. Copy and move share their first steps: check the source, work out
 * the real target, refuse a target that is the source, and only then change the disk. MakePath
 * calls itself to build a folder chain from the outermost parent inwards.
 */
#include "core/files/MyFileUtils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "core/common/Cipher.h"
#include "engine/Log.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

// Cipher answers an empty text with an empty text; an empty file still has a digest.
constexpr const char* kEmptyMd5 = "d41d8cd98f00b204e9800998ecf8427e";

// The pattern is compiled anew on each call, and a malformed one throws std::regex_error, which
// passes through IsMatch and FindFiles to the caller.
bool Matches(const std::string& path, std::string_view pattern) {
  return std::regex_search(path, std::regex(std::string(pattern)));
}

void AddIfMatching(const std::string& path, std::vector<std::string>& list, std::string_view match,
                   std::optional<std::string_view> exclude) {
  if (MyFileUtils::IsMatch(path, match, exclude)) list.push_back(path);
}

// Where a copy or move of src to dst lands: a folder dst takes src's file name.
fs::path Target(const fs::path& src, const fs::path& dst) {
  // The folder must already exist to count as one: "a/x.txt" to an existing folder "b" lands at
  // "b/x.txt", but without that folder the target is a file named "b".
  std::error_code error;
  if (fs::is_directory(dst, error)) return dst / src.filename();
  return dst;
}

bool SamePath(const fs::path& a, const fs::path& b) {
  std::error_code error;
  // This sees through links but needs paths that exist. The comparison below covers a target not
  // yet made, after resolving "." and ".." parts.
  if (fs::equivalent(a, b, error)) return true;
  return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

}  // namespace

std::string MyFileUtils::GetFileMD5(const std::string& filePath) {
  std::ifstream in(filePath, std::ios::binary);
  if (!in) throw std::runtime_error("Cannot read " + filePath);
  std::ostringstream bytes;
  // An empty file sets the fail bit on bytes, not on in, so the check below does not take it for a
  // read error.
  bytes << in.rdbuf();
  if (in.bad()) throw std::runtime_error("Cannot read " + filePath);
  const std::string content = bytes.str();
  return content.empty() ? kEmptyMd5 : Cipher::EncryptMD5(content);
}

std::string MyFileUtils::GetFileName(const std::string& path) { return fs::path(path).filename().string(); }
// Only the last extension goes: "a.tar.gz" gives "a.tar".
std::string MyFileUtils::GetFileNameWithoutExtension(const std::string& path) {
  return fs::path(path).stem().string();
}
std::string MyFileUtils::GetDirectoryName(const std::string& path) { return fs::path(path).parent_path().string(); }
std::string MyFileUtils::CombinePath(const std::string& directory, const std::string& file) {
  // An absolute file path replaces the directory instead of being appended to it.
  return (fs::path(directory) / file).string();
}

bool MyFileUtils::IsMatch(const std::string& path, std::string_view matchRegex,
                          std::optional<std::string_view> excludeRegex) {
  // An empty path skips this test but still has to pass the exclusion below.
  if (!path.empty() && !Matches(path, matchRegex)) return false;
  if (!excludeRegex || excludeRegex->empty()) return true;
  return !Matches(path, *excludeRegex);
}

std::string MyFileUtils::RegexOfFileType(const std::string& fileType) {
  // Only the leading dot is escaped; the rest of the type keeps its meaning as a pattern.
  if (!fileType.empty() && fileType[0] == '.') return "\\" + fileType + "$";
  return "\\." + fileType + "$";
}

std::vector<std::string> MyFileUtils::FindFiles(const std::string& path, bool dirOnly,
                                                std::vector<std::string>* resFiles, std::string_view matchRegex,
                                                std::optional<std::string_view> excludeRegex, int maxDepth) {
  // Earlier entries of resFiles are kept and returned too, in front of the new ones.
  std::vector<std::string> list = resFiles ? *resFiles : std::vector<std::string>{};
  std::error_code error;
  const bool isFolder = fs::is_directory(path, error);
  if (dirOnly) {
    // Only the given folder itself is considered here; subfolders are not listed.
    if (isFolder) AddIfMatching(path, list, matchRegex, excludeRegex);
  } else if (fs::is_regular_file(path, error)) {
    AddIfMatching(path, list, matchRegex, excludeRegex);
  } else if (isFolder) {
    AddIfMatching(path, list, matchRegex, excludeRegex);
    if (maxDepth != 0) {
      std::vector<std::string> files;
      auto collect = [&](const fs::directory_entry& entry) {
        if (entry.is_regular_file(error)) files.push_back(entry.path().string());
      };
      if (maxDepth < 0) {
        for (const auto& entry : fs::recursive_directory_iterator(path, error)) collect(entry);
      } else {
        for (const auto& entry : fs::directory_iterator(path, error)) collect(entry);
      }
      // Directory iteration has no defined order, so the new files are sorted before they join the
      // list.
      std::sort(files.begin(), files.end());
      for (const auto& file : files) AddIfMatching(file, list, matchRegex, excludeRegex);
    }
  }
  if (resFiles) *resFiles = list;
  return list;
}

bool MyFileUtils::MakePath(const std::string& path) {
  std::error_code error;
  if (path.empty() || fs::is_directory(path, error)) return true;
  const fs::path parent = fs::path(path).parent_path();
  // create_directory makes one level only, so for "a/b/c" the calls go down to "a" and create on
  // the way back. A root is its own parent, and the comparison ends the recursion there.
  if (!parent.empty() && parent != fs::path(path) && !MakePath(parent.string())) return false;
  fs::create_directory(path, error);
  if (error) {
    engine::Log::Error("Exception ", error.message(), " (", path, ")");
    return false;
  }
  return fs::is_directory(path, error);
}

bool MyFileUtils::CopyFileChecked(const std::string& src, const std::string& dst, bool overwrite) {
  std::error_code error;
  if (!fs::exists(src, error)) return false;
  const fs::path target = Target(src, dst);
  if (SamePath(src, target)) return false;
  if (!overwrite && fs::exists(target, error)) return false;
  // Without overwrite, a target that appears after the check above makes the copy fail instead of
  // being replaced.
  fs::copy_file(src, target, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, error);
  if (error) {
    engine::Log::Error("Exception ", error.message(), " (copy ", src, " to ", target.string(), ")");
    return false;
  }
  return true;
}

bool MyFileUtils::MoveFileChecked(const std::string& src, const std::string& dst) {
  std::error_code error;
  if (!fs::exists(src, error)) return false;
  const fs::path target = Target(src, dst);
  if (SamePath(src, target)) return false;
  if (fs::exists(target, error) && !RemoveFile(target.string())) return false;
  fs::rename(src, target, error);
  if (error) {
    // Another file system: copy, then remove the source.
    error.clear();
    fs::copy_file(src, target, fs::copy_options::overwrite_existing, error);
    if (error) {
      engine::Log::Error("Exception ", error.message(), " (move ", src, " to ", target.string(), ")");
      return false;
    }
    // The copy is complete by now, so a source that cannot be deleted is logged and the move still
    // counts as done.
    RemoveFile(src);
  }
  return true;
}

bool MyFileUtils::RemoveFile(const std::string& path) {
  std::error_code error;
  // A missing path sets no error, so it is not logged.
  fs::remove(path, error);
  if (error) {
    engine::Log::Error("RemoveFile Exception ", error.message(), " (", path, ")");
    return false;
  }
  return true;
}

}  // namespace bubble
