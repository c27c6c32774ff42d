/*
 * Spreads numbers and sprites over a row of balls by index. Awake fills ballItems, and the other
 * methods work on that list, ignoring an index outside it.
 */
#include "events/power_ball/BallPanel.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "events/power_ball/BallItem.h"

namespace bubble {

void BallPanel::Awake() {
  // Emptied first so that balls already in the list are not held twice.
  ballItems.clear();
  for (BallItem* item : gameObject()->GetComponentsInChildren<BallItem>(true)) ballItems.emplace_back(item);
}

void BallPanel::ShowBallNum(const std::vector<int>& numbers) {
  // With six balls and four numbers, the last two get an empty text, which also hides their
  // pictures.
  for (std::size_t i = 0; i < ballItems.size(); ++i)
    if (BallItem* item = ballItems[i].get()) item->Show(i < numbers.size() ? std::to_string(numbers[i]) : "");
}

void BallPanel::ShowBallNum(int index, int num) {
  if (index < 0 || static_cast<std::size_t>(index) >= ballItems.size()) return;
  if (BallItem* item = ballItems[static_cast<std::size_t>(index)].get()) item->Show(std::to_string(num));
}

void BallPanel::ShowBallFlag(const std::vector<int>& indices, const std::string& sprite) {
  for (int index : indices) {
    // A bad index is skipped alone; those after it are still handled.
    if (index < 0 || static_cast<std::size_t>(index) >= ballItems.size()) continue;
    if (BallItem* item = ballItems[static_cast<std::size_t>(index)].get()) item->ShowFlag(sprite);
  }
}

std::string BallPanel::TextAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= ballItems.size()) return {};
  const BallItem* item = ballItems[static_cast<std::size_t>(index)].get();
  const engine::Text* text = item ? item->numText.get() : nullptr;
  return text ? text->text() : std::string();
}

}  // namespace bubble
