#pragma once
// Small helpers for layouts built in code: place a rectangle, stretch it over its parent, pin it to
// an edge, and add the labelled texts and tagged buttons that layers are wired to.
//
// Positions and sizes are canvas units of the parent's rectangle. Build a tree while its root is
// active, so every rectangle is laid out as it is placed; deactivate the root afterwards.

#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace bubble {

namespace layout {

inline constexpr int kButtonFontSize = 52;

engine::RectTransform* Rect(engine::GameObject* o);
/// Covers the parent's rectangle.
void Stretch(engine::GameObject* o);
void Place(engine::GameObject* o, engine::Vec2 at);
/// Anchors and pivot at (0.5, y) of the parent: its bottom (0) or top (1) edge.
void PinTo(engine::GameObject* o, float y, engine::Vec2 size, engine::Vec2 at);
/// A text that takes no touches.
engine::Text* AddText(engine::GameObject* parent, std::string name, std::string value, int fontSize, engine::Vec2 size,
                      engine::Vec2 at, engine::Color color = engine::Color::White());
/// A button tagged "Button" (wired to its layer's OnClick) with a label child "Label".
engine::GameObject* AddButton(engine::GameObject* parent, std::string name, std::string label, engine::Vec2 size,
                              engine::Color color, engine::Vec2 at, int fontSize = kButtonFontSize);

}  // namespace layout

}  // namespace bubble
