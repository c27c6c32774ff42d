#include "ui/TemplateFieldReader.h"

namespace bubble {

void TemplateFieldReader::operator()(std::vector<std::string>& out, const char* key) const {
  out.clear();
  if (!fields_.contains(key)) return;
  // A value that is no text throws, which the registry logs as bad fields of the component.
  for (const nlohmann::json& value : fields_.at(key)) out.push_back(value.get<std::string>());
}

}  // namespace bubble
