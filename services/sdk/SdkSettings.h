#pragma once
// The deployment settings of the native SDKs: the build's file "Config/sdk" (assets/Config/sdk.json)
// with the maker's service identifiers, its keys and the event-analytics collection address.
// Keys and tokens live only there and in memory: they are never written to a log, and an error
// about one names the entry, never its value.

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bubble {

class SdkSettings {
 public:
  static constexpr const char* kPath = "Config/sdk";

  /// The settings object; null (with the error logged) when the file is missing or not an object.
  static const nlohmann::json* Load();

  /// Reads an integer entry into `out`; a missing or mistyped entry is logged and leaves `out`.
  static bool ReadInt(const nlohmann::json& root, const char* name, int& out);
  /// Reads a text entry into `out`, the same way.
  static bool ReadText(const nlohmann::json& root, const char* name, std::string& out);
  /// Reads a secret text entry: empty means not configured in this build (noted, kept empty); a
  /// value that `wellFormed` refuses is logged by name and not kept, so a mistake is never sent.
  static bool ReadSecret(const nlohmann::json& root, const char* name,
                         const std::function<bool(std::string_view)>& wellFormed, std::string& out);

  /// True when `text` has exactly `length` characters, each an upper-case letter or a digit.
  static bool IsUpperAlnum(std::string_view text, std::size_t length);
};

}  // namespace bubble
