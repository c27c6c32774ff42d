#include "engine/JsonRecord.h"

#include "engine/Log.h"

namespace engine {
namespace {

// Enough of an unreadable text to recognise it in the log.
constexpr std::size_t kQuotedTextLength = 80;

const char* TypeName(const JsonRecord::Json& json) {
  if (json.is_number_float()) return "a decimal number";
  if (json.is_number()) return "a whole number";
  return json.type_name();
}

}  // namespace

JsonRecord::Json JsonRecord::FloatToJson(float value) {
  if (!std::isfinite(value)) return Json(nullptr);
  // The shortest text that reads back as the same float, taken as a double, so that 0.1f is
  // written "0.1" and not as the double nearest to the float.
  char text[64];
  auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  std::from_chars(text, written.ptr, shortest);
  return Json(shortest);
}

bool JsonRecord::Mismatch(const Path& path, const char* expected, const Json& found) {
  std::vector<const Path*> chain;
  for (const Path* at = &path; at != nullptr; at = at->parent) chain.push_back(at);
  std::string where;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Path& at = **it;
    if (at.isIndex) {
      where += "[" + std::to_string(at.index) + "]";
    } else if (at.parent == nullptr) {
      where += std::string(at.name);
    } else {
      where += "." + std::string(at.name);
    }
  }
  Log::Warning("JSON ", where, ": expected ", expected, ", found ", TypeName(found), "; the default is kept");
  return false;
}

void JsonRecord::LogUnreadable(std::string_view source, std::string_view text) {
  std::string_view start = text.substr(0, kQuotedTextLength);
  Log::Error("JSON ", source, ": not valid JSON text: \"", start, text.size() > start.size() ? "...\"" : "\"");
}

}  // namespace engine
