/*
 * Reads the text's preferred size and writes it to the rectangle, fitted to the cell size on both
 * axes.
 */
#include "ui/widgets/TextSizeAdapter.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace bubble {

// With cells of 20, 41 gives floor(60 / 20) * 20 = 60, while 40 stays 40.
float TextSizeAdapter::fitToCell(float x, float cellSize) {
  if (cellSize < 1.f) return x;
  return std::floor((x + cellSize - 1.f) / cellSize) * cellSize;
}

void TextSizeAdapter::UpdateTextSize() {
  auto* text = gameObject()->GetComponent<engine::Text>();
  auto* rt = gameObject()->GetComponent<engine::RectTransform>();
  if (!text || !rt) return;
  rt->SetSizeDelta({fitToCell(text->preferredWidth(), m_CellWidth), fitToCell(text->preferredHeight(), m_CellHeight)});
}

}  // namespace bubble
