#pragma once
// A reward cell of the event dialogs: three groups (coins, bombs, beams), each an object with its
// amount as text, shown only when its amount is not 0. Used by the item-collect, boss and
// Christmas end rewards and the reward tables.
//
//   cell->ShowReward(row.Coins, row.Bomb, row.Beam);
//
// A component on the cell's object; absent groups are skipped. Takes effect at once.

#include <array>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class RankingRewardItem : public engine::Component {
 public:
  static constexpr std::size_t kCoins = 0, kBombs = 1, kBeams = 2, kGroups = 3;

  std::array<engine::Handle<engine::GameObject>, kGroups> groups;
  std::array<engine::Handle<engine::Text>, kGroups> numbers;

  void ShowReward(int coinNum, int bombNum, int beamNum);
};

}  // namespace bubble
