#pragma once
// Two small helpers over untyped JSON trees.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bubble {

class JsonUtil {
 public:
  /// Reads member `key` of `node` as text; when it differs from `value`, stores it there and
  /// returns true. A missing member reads as empty text, a number or other value as its JSON text.
  static bool HasNewValue(const nlohmann::json& node, std::string_view key, std::string& value);

  /// How many times member `key` (as text) changes walking `array` in order, counting the first
  /// element as a change; a run of equal values counts once. 0 for an empty array or a non-array.
  static int CountIdentity(const nlohmann::json& array, std::string_view key);

 private:
  static std::string MemberText(const nlohmann::json& node, std::string_view key);
};

}  // namespace bubble
