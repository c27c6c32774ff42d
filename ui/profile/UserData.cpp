/*
 * Converts a player record to and from JSON. Reading starts from a default record and takes over
 * each member on its own, so a bad one costs only itself and a log line.
 */
#include "ui/profile/UserData.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace bubble {

namespace {
// A portrait number beyond 32 bits is as unusable as a text: both keep the default.
bool ReadInt(const nlohmann::json& value, int& out) {
  // Unsigned values go first because is_number_integer() is true for them too:
  // 18446744073709551615 read as long long would become -1 and pass the range check below.
  if (value.is_number_unsigned()) {
    if (value.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return false;
  } else if (value.is_number_integer()) {
    const long long n = value.get<long long>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
  } else {
    return false;
  }
  out = value.get<int>();
  return true;
}
}  // namespace

void to_json(nlohmann::json& json, const UserData& data) {
  json = nlohmann::json{{"name", data.name}, {"icon", data.icon}};
}

void from_json(const nlohmann::json& json, UserData& data) {
  data = UserData{};
  if (!json.is_object()) {
    // By default dump() throws on broken UTF-8; the replace handler keeps this warning from
    // aborting the load.
    engine::Log::Warning("Player record is not an object: ", json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return;
  }
  if (auto it = json.find("name"); it != json.end()) {
    if (it->is_string()) data.name = it->get<std::string>();
    else engine::Log::Warning("Player record: \"name\" is not a text");
  }
  if (auto it = json.find("icon"); it != json.end()) {
    if (!ReadInt(*it, data.icon)) engine::Log::Warning("Player record: \"icon\" is not a 32-bit integer");
  }
}

}  // namespace bubble
