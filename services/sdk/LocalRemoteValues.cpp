/*
 * Reads one named section of a JSON file into a map of texts. The outcome moves from Missing to
 * Broken once the file is known to exist, and to Read only when its root has parsed as an object,
 * so the early returns in between already carry the right result.
 */
#include "services/sdk/LocalRemoteValues.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/AppFolders.h"
#include "engine/Log.h"

namespace bubble {

std::filesystem::path LocalRemoteValues::FilePath() {
  const std::filesystem::path folder = engine::AppFolders::PersistentDataPath();
  // The empty folder is returned as it is, because appending the name would give a relative path
  // in the working directory.
  return folder.empty() ? folder : folder / kFileName;
}

LocalRemoteValues::Section LocalRemoteValues::Read(std::string_view section) {
  Section out;
  const std::filesystem::path path = FilePath();
  std::error_code ec;
  // With an error code passed in, exists() answers false on an error as well, so such a path
  // counts as Missing.
  if (path.empty() || !std::filesystem::exists(path, ec)) return out;

  out.outcome = Outcome::Broken;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // The limit itself is accepted: 65536 bytes pass, 65537 are refused.
  if (ec || size > kMaxFileBytes) {
    engine::Log::Error("Remote values: ", path.string(), ec ? " cannot be read" : " is too large", "; defaults apply");
    return out;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    engine::Log::Error("Remote values: ", path.string(), " cannot be opened; defaults apply");
    return out;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Without exceptions, bad syntax gives a discarded value. That is not an object either, so the
  // next test catches both a syntax error and a root such as a list.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) {
    engine::Log::Error("Remote values: ", path.string(), " is no valid JSON object; defaults apply");
    return out;
  }
  out.outcome = Outcome::Read;
  const auto found = root.find(section);
  if (found == root.end()) return out;
  if (!found->is_object()) {
    engine::Log::Error("Remote values: \"", section, "\" in ", path.string(), " is not an object; defaults apply");
    out.outcome = Outcome::Broken;
    return out;
  }
  // For example {"a": 5, "b": true, "c": "x", "d": null} gives a = "5", b = "true" and c = "x",
  // while d is dropped. Texts are not dumped, since dump() would keep their quotes.
  for (const auto& [key, value] : found->items()) {
    if (value.is_string()) out.values[key] = value.get<std::string>();
    else if (value.is_number() || value.is_boolean()) out.values[key] = value.dump();
    else engine::Log::Warning("Remote values: \"", section, ".", key, "\" is neither text, number nor bool; ignored");
  }
  return out;
}

}  // namespace bubble
