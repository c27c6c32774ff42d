// The launcher's bubbles: the one member of the level cell model that draws through the board's
// level difficulty rules.

#include "board/LevelDifficultyHelper.h"
#include "core/levels/BubbleModel.h"

namespace bubble {

// The chances are tried in a fixed order and stop at the first success. A two-colour bubble
// returns early, so it gets no power and uses up none of skillBubbleCount.
BubbleModel BubbleModel::CreateRandomBubbleModel(int& skillBubbleCount, std::span<const Color> colorRange,
                                                 SuperPower skillPower, std::span<const int> stagingColorCounts,
                                                 const SkillChance& checkSkillLevel) {
  // With no checkSkillLevel every chance fails, which leaves a passed-in power as the only source.
  auto chance = [&](int skillType) { return checkSkillLevel && checkSkillLevel(skillType); };
  BubbleModel model;
  model.specialEffectTypes = {SpecialEffectType::None};

  if (colorRange.size() > 1 && skillPower == SuperPower::None && chance(kSkillTwoColor)) {
    model.colors = LevelDifficultyHelper::GetRandomColors(colorRange, stagingColorCounts);
    return model;
  }

  model.colors = {colorRange.empty() ? BubbleModel::RandomRealColor()
                                     : LevelDifficultyHelper::GetRandomColor(colorRange, stagingColorCounts)};

  // A power passed in as skillPower comes before a rolled one, and lightning is rolled before
  // black hole. With a count of 0 neither source gives a power.
  if (skillBubbleCount > 0) {
    if (skillPower == SuperPower::BlackHole) {
      model.superPower = SuperPower::BlackHole;
    } else if (skillPower == SuperPower::Lightning || chance(kSkillLightning)) {
      model.superPower = SuperPower::Lightning;
    } else if (chance(kSkillBlackHole)) {
      model.superPower = SuperPower::BlackHole;
    }
    if (model.superPower != SuperPower::None) --skillBubbleCount;
  }
  return model;
}

}  // namespace bubble
