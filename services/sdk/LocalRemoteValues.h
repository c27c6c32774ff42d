#pragma once
// Where the stand-ins of the remote-configuration service and of the A/B-test SDK take their
// values from, as no such service is reachable here: the JSON file "remote_config.json" in the
// user's data folder, when present. Its sections are objects of key to value:
//
//   { "remote": { "ad_level": 5, "ad_interval": 90, "app_android_version": "-1" },
//     "abtest": { "function_switch": 1, "difficulty_number": "191216a" } }
//
// Values reach the game as texts (numbers in their JSON form, true/false as "true"/"false"),
// as they would from the services; the readers check them. The file is read anew on each fetch.
// Main thread only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace bubble {

class LocalRemoteValues {
 public:
  static constexpr const char* kFileName = "remote_config.json";
  static constexpr const char* kRemoteSection = "remote";
  static constexpr const char* kABTestSection = "abtest";
  /// Files above this size are refused unread.
  static constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

  enum class Outcome {
    Missing,  ///< no file: nothing was fetched
    Read,     ///< the file was read (a section it lacks gives no values)
    Broken,   ///< the file exists but cannot be used; the reason is logged
  };
  struct Section {
    Outcome outcome = Outcome::Missing;
    std::map<std::string, std::string> values;
  };

  /// The file: kFileName in engine::AppFolders::PersistentDataPath(); empty without that folder.
  static std::filesystem::path FilePath();
  /// Reads one section of the file now. A value that is no text, number or bool is logged and
  /// left out, so the key reads as its default.
  static Section Read(std::string_view section);
};

}  // namespace bubble
