#pragma once
// Points at the text that shows a title, so code can set the title without knowing the tree.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Text.h"

namespace bubble {

class TextHolder : public engine::Component {
 public:
  engine::Handle<engine::Text> text;  // template

  /// Sets the held text, when one is set.
  void SetText(const std::string& value);
  /// Shows or hides the held text's object.
  void SetTextActive(bool active);
};

}  // namespace bubble
