/*
 * Fetches the SDK settings and reads typed entries out of them. Load supplies the root object that
 * callers pass on to the readers, and each reader answers with a bool so that a caller can combine
 * several results. ReadSecret builds on ReadText and adds a format check chosen by the caller.
 */
#include "services/sdk/SdkSettings.h"

#include <exception>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace bubble {

const nlohmann::json* SdkSettings::Load() {
  try {
    const nlohmann::json& root = engine::Resources::Shared().LoadJson(kPath);
    if (root.is_object()) return &root;
    engine::Log::Error("SDK settings ", kPath, " is not a JSON object");
  } catch (const std::exception& e) {
    engine::Log::Error("SDK settings ", kPath, " could not be read: ", e.what());
  }
  return nullptr;
}

bool SdkSettings::ReadInt(const nlohmann::json& root, const char* name, int& out) {
  auto it = root.find(name);
  // The test is on the JSON type, not the value: 7.0 counts as a float and is refused, and so is
  // "7" in quotes.
  if (it == root.end() || !it->is_number_integer()) {
    engine::Log::Error("SDK settings ", kPath, ": entry ", name, " is missing or not an integer");
    return false;
  }
  out = it->get<int>();
  return true;
}

bool SdkSettings::ReadText(const nlohmann::json& root, const char* name, std::string& out) {
  auto it = root.find(name);
  if (it == root.end() || !it->is_string()) {
    engine::Log::Error("SDK settings ", kPath, ": entry ", name, " is missing or not a text");
    return false;
  }
  out = it->get<std::string>();
  return true;
}

bool SdkSettings::ReadSecret(const nlohmann::json& root, const char* name,
                             const std::function<bool(std::string_view)>& wellFormed, std::string& out) {
  // Reading into a local leaves `out` alone when the entry is missing, while an empty or malformed
  // entry clears it, so a key read earlier does not outlive either case.
  std::string value;
  if (!ReadText(root, name, value)) return false;
  if (value.empty()) {
    engine::Log::Info("SDK settings ", kPath, ": ", name, " is not set in this build");
    out.clear();
    return true;
  }
  if (!wellFormed(value)) {
    engine::Log::Error("SDK settings ", kPath, ": entry ", name, " is malformed and is not used");
    out.clear();
    return false;
  }
  out = std::move(value);
  return true;
}

bool SdkSettings::IsUpperAlnum(std::string_view text, std::size_t length) {
  if (text.size() != length) return false;
  for (char c : text)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

}  // namespace bubble
