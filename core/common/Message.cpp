/*
 * Parses the text once, then copies each known member by name, ignoring unknown ones.
 */
#include "core/common/Message.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace bubble {

Message Message::Obtain(const std::string& msgString) {
  // With exceptions off, malformed text gives a discarded value, which fails the object test
  // below.
  nlohmann::json j = nlohmann::json::parse(msgString, nullptr, false);
  if (!j.is_object()) throw std::invalid_argument("Message is not a JSON object: " + msgString);
  Message m;
  auto readInt = [&j](const char* name, int& out) {
    // A wrongly typed member counts as missing: 2.0 or "2" leaves 0.
    if (auto it = j.find(name); it != j.end() && it->is_number_integer()) out = it->get<int>();
  };
  readInt("what", m.what);
  readInt("arg1", m.arg1);
  readInt("arg2", m.arg2);
  if (auto it = j.find("extra"); it != j.end() && it->is_string()) m.extra = it->get<std::string>();
  return m;
}

}  // namespace bubble
