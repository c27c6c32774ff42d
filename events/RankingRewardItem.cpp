/*
 * Writes three reward amounts into their cells and hides the groups whose amount is zero.
 */
#include "events/RankingRewardItem.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Text.h"

namespace bubble {

void RankingRewardItem::ShowReward(int coinNum, int bombNum, int beamNum) {
  // The order must match kCoins, kBombs and kBeams, since one index selects amount, group and
  // text.
  const std::array<int, kGroups> amounts = {coinNum, bombNum, beamNum};
  for (std::size_t i = 0; i < kGroups; ++i) {
    if (engine::GameObject* group = groups[i].get()) group->SetActive(amounts[i] != 0);
    if (engine::Text* text = numbers[i].get()) text->SetText(std::to_string(amounts[i]));
  }
}

}  // namespace bubble
