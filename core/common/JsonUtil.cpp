/*
 * Compares JSON members as text, with MemberText doing the conversion for both public helpers. A
 * missing member, a null and an empty string all read alike.
 */
#include "core/common/JsonUtil.h"

#include <optional>

namespace bubble {

std::string JsonUtil::MemberText(const nlohmann::json& node, std::string_view key) {
  if (!node.is_object()) return {};
  auto it = node.find(key);
  if (it == node.end() || it->is_null()) return {};
  if (it->is_string()) return it->get<std::string>();
  // The replace handler substitutes invalid UTF-8, where the default one would throw.
  return it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool JsonUtil::HasNewValue(const nlohmann::json& node, std::string_view key, std::string& value) {
  std::string read = MemberText(node, key);
  if (read == value) return false;
  value = std::move(read);
  return true;
}

int JsonUtil::CountIdentity(const nlohmann::json& array, std::string_view key) {
  if (!array.is_array()) return 0;
  int changes = 0;
  std::optional<std::string> previous;
  for (const auto& element : array) {
    std::string current = MemberText(element, key);
    // The empty optional makes the first element count even when its text is empty; a, a, b, a
    // gives 3.
    if (!previous || *previous != current) ++changes;
    previous = std::move(current);
  }
  return changes;
}

}  // namespace bubble
