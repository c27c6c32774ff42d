#pragma once
// Shorthands that build interface objects the way templates would: a canvas that takes touches,
// rectangles, images, texts and buttons, each a new child object with its components set up.
// The objects belong to their parent (or, for a canvas without parent, to the world's scene).

#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class World;

class UiFactory {
 public:
  /// A canvas object with a rectangle, a Canvas and a GraphicRaycaster. With a parent canvas it
  /// overrides sorting with `sortingOrder`.
  static Canvas* CreateCanvas(World& world, std::string name, int sortingOrder = 0, GameObject* parent = nullptr);
  /// An empty rectangle of a size, centred in its parent.
  static RectTransform* CreateRect(GameObject* parent, std::string name, Vec2 size);
  /// An image of a colour and optionally a sprite path.
  static Image* CreateImage(GameObject* parent, std::string name, Vec2 size, Color color = Color::White(),
                            std::string_view sprite = {});
  /// A text centred in its rectangle.
  static Text* CreateText(GameObject* parent, std::string name, std::string value, int fontSize, Vec2 size);
  /// A button: an image of a colour with a centred label text child named "Label".
  static Button* CreateButton(GameObject* parent, std::string name, Vec2 size, Color color, std::string label,
                              int fontSize = 48);
};

}  // namespace engine
