#pragma once
// One description row of the pre-level dialog: its text and the objects that belong to it (its
// icon), shown and hidden together. A plain record of the dialog's template; the objects live in
// the dialog's tree and are held by handle, so a row whose objects are gone does nothing.

#include <vector>

#include "engine/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

struct DescriptionItem {
  engine::Handle<engine::Text> descText;
  std::vector<engine::Handle<engine::GameObject>> gameObjects;

  /// Sets the text's object and every object of the row active or inactive.
  void SetActive(bool state) const;
};

}  // namespace bubble
