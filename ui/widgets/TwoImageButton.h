#pragma once
// An event button of the map that swaps its picture, its shown parts and its texts between two
// states (entering an event's map and going back).

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace bubble {

class TwoImageButton : public engine::Component {
 public:
  enum class DescLanguageKey { CHALLENGE = 0, BACK = 1, CHRISTMAS = 2, CHRISTMAS_REWARD = 3 };

  std::vector<std::shared_ptr<engine::Sprite>> sprites;    // template
  engine::Handle<engine::Image> image;                     // template
  std::vector<engine::Handle<engine::GameObject>> showObjs;  // template
  std::vector<engine::Handle<engine::Text>> descObjs;      // template
  std::vector<DescLanguageKey> keys;                       // template

  /// Shows state `index`: its sprite at native size, only its shown part, texts in the language.
  void ChangeImage(int index);
  /// The language key of a description; empty for an unknown value.
  static std::string_view GetLanguageKey(DescLanguageKey key);
};

}  // namespace bubble
