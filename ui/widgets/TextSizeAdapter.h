#pragma once
// Sizes a text's rectangle to the text, growing in whole cells (a badge that widens by steps).

#include "engine/Component.h"

namespace bubble {

class TextSizeAdapter : public engine::Component {
 public:
  float m_CellWidth = 0.f;   // template; below 1: the exact preferred width
  float m_CellHeight = 0.f;  // template

  void Awake() override { UpdateTextSize(); }
  /// Sets the rectangle's size to the text's preferred size, rounded up to whole cells.
  void UpdateTextSize();
  /// x unchanged when cellSize < 1, else x rounded up to a multiple of cellSize.
  static float fitToCell(float x, float cellSize);
};

}  // namespace bubble
