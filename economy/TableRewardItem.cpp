/*
 * Writes a slot's number into its label as text, and does nothing while the label handle gives
 * null.
 */
#include "economy/TableRewardItem.h"

#include <string>

#include "engine/Text.h"

namespace bubble {

void TableRewardItem::InitItem(int num) {
  if (engine::Text* text = rewardNumText.get()) text->SetText(std::to_string(num));
}

}  // namespace bubble
