#pragma once
// The plain data record of one bubble: its colours, the obstacle kinds on it with their
// parameters, and its super power. Serves both as a level asset's cell record (a template that may
// ask for random colours, kinds and colour cycles) and as the concrete model of a bubble in play.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/levels/BubbleSuperPower.h"

namespace bubble {

class BubbleModel {
 public:
  enum class Color : std::int32_t {
    Random = 0,  // no colour: adds nothing to a colour mask
    Blue = 1,
    Green = 2,
    Red = 3,
    Yellow = 4,
    Purple = 5,
    Orange = 6,
  };

  /// The obstacle kinds. A kind's obstacle class is its name followed by "Obstacle".
  enum class SpecialEffectType : std::int32_t {
    None = 0,
    Chain = 1,
    Slime = 2,
    Stone = 3,
    Diamond = 4,
    Water = 5,
    IceRing = 6,
    Eye = 7,
    BombSlime = 8,
    Wings = 9,
    Cloud = 10,
    ColorChange = 11,
    Fire = 12,
    Counter = 13,
    Sentry = 14,
    Boss = 15,
    Animal = 16,
    Dyeing = 17,
  };

  /// Entries of an array indexed by colour; entry 0 (Random) is never counted.
  static constexpr int kColorSlots = 7;
  static constexpr int kFirstRealColor = 1;
  static constexpr int kLastRealColor = 6;
  /// Number of obstacle kinds, None included.
  static constexpr int kKindCount = 18;

  /// Answers whether the two-colour (0), lightning (1) or black-hole (2) skill's chance succeeds
  /// at the skill's current grade; draws from the shared generator.
  using SkillChance = std::function<bool(int skillType)>;
  static constexpr int kSkillTwoColor = 0;
  static constexpr int kSkillLightning = 1;
  static constexpr int kSkillBlackHole = 2;

  // Stored in a cell record, in this order.
  std::vector<Color> colors;        // one or two colours; empty: empty cell / colourless bubble
  std::vector<Color> randomColors;  // cell records: pick a 1- or 2-colour combination of these
  std::vector<Color> changeColors;  // pool of lay-out colour choice and of colour cycles
  std::vector<int> colorOrder;      // entry i: 1-based cycle position of colour i + 1, 0 = unused
  Color sentryColor = Color::Random;
  std::vector<SpecialEffectType> specialEffectTypes;  // at most one entry of each kind
  std::vector<int> specialEffectTypesRate;            // cell records: entry i = percent for kind i + 1
  int chainCount = 0;
  int eyeState = 0;
  int counterNum = 0;
  int bossOrder = 0;  // above 0: a boss move point with that order
  SuperPower superPower = SuperPower::None;

  // Run time only.
  std::map<int, Color> orderColors;  // cycle position -> colour, built at lay-out
  int colorIndex = 0;                // position reached in a fixed cycle, 0-based
  std::optional<std::vector<Color>> randomChangeColors;  // made on the first random change
  Color lastColor = Color::Random;

  /// Bit (c - 1) for every real colour c of `colors`.
  int colorMask() const { return GetColorMask(colors); }
  /// Whether the kinds hold Animal.
  bool IsAnimal() const { return HasObstacle(SpecialEffectType::Animal); }
  /// Adds or removes the Animal kind.
  void SetIsAnimal(bool animal);

  /// Whether `specialEffectTypes` holds the kind.
  bool HasObstacle(SpecialEffectType kind) const;
  /// Appends the kind unless it is already there.
  void AddObstacle(SpecialEffectType kind);
  /// Removes the kind when it is there.
  void RmObstacle(SpecialEffectType kind);
  /// Makes the bubble a colourless diamond; every other field stays.
  void ChangeToDiamond();
  /// Moves a ColorChange or Sentry bubble on to the next colour of its cycle.
  void ChangeColors();
  /// The in-play model laid out from this cell record; empty for an empty cell. Colours and kinds
  /// outside their ranges are logged as errors and left out.
  std::optional<BubbleModel> Instantiate() const;

  /// Bit (c - 1) for every real colour c; Random adds nothing, out-of-range values are logged.
  static int GetColorMask(std::span<const Color> colors);
  /// A new launcher bubble. Lowers skillBubbleCount by one when it gives a skill power. (Defined
  /// with the board, board/BubbleModelLauncher.cpp: it draws through the level difficulty rules.)
  static BubbleModel CreateRandomBubbleModel(int& skillBubbleCount, std::span<const Color> colorRange,
                                             SuperPower skillPower, std::span<const int> stagingColorCounts,
                                             const SkillChance& checkSkillLevel);
  /// One random cell record for a generated level.
  static BubbleModel CreateRandomStagedBubbleModel();
  /// A colourless model holding only that kind.
  static BubbleModel CreateObstacleBubbleModel(SpecialEffectType kind);
  /// True for the kinds that may share a cell with another kind: Chain, Water and IceRing.
  static bool IsObstacleCombinable(SpecialEffectType kind);
  /// Every two-colour then every one-colour combination of the distinct real colours given,
  /// cached by colour set for the life of the program.
  static const std::vector<std::vector<Color>>& GetRandomColorsCombinations(std::span<const Color> colors);
  /// A uniformly drawn entry; a random real colour (logged) when the array is empty.
  static Color GetRandomColor(std::span<const Color> colors);
  /// One of the six real colours, drawn uniformly.
  static Color RandomRealColor();

  /// Whether the value is one of the seven colours (Random included).
  static bool IsValidColor(Color color);
  /// Whether the value is one of the eighteen kinds (None included).
  static bool IsValidKind(SpecialEffectType kind);
  /// The kind's name ("Chain", "IceRing"...), which also names its obstacle class; empty when invalid.
  static std::string_view KindName(SpecialEffectType kind);
  /// The colour's enumeration name ("Blue", "Orange"...); empty for Random and invalid values.
  static std::string_view ColorName(Color color);

 private:
  Color* CycleTarget();
  void AdvanceFixedCycle(Color& target);
  void AdvanceRandomCycle(Color& target);
  void ColorByKind(BubbleModel& model) const;
};

}  // namespace bubble
