/*
 * Tests the bubble record from level data to its behaviour in play. A cell record is turned into a
 * bubble by Instantiate, which settles kinds and colours, and ChangeColors then moves
 * colour-changing kinds along a fixed or a random cycle; launcher and staged bubbles are generated
 * without a record. Randomness comes from one shared generator, so tests either queue exact draws
 * or rely on a fixed seed. Bad level data is expected to be logged and left out rather than
 * raised, which is why many tests count log entries.
 */
#include "core/levels/BubbleModel.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "tests/fixtures/LogCapture.h"

namespace bubble {
namespace {

using Color = BubbleModel::Color;
using Kind = BubbleModel::SpecialEffectType;
using Colors = std::vector<Color>;
using Kinds = std::vector<Kind>;
using engine::LogLevel;

class BubbleModelTest : public ::testing::Test {
 protected:
  // The generator outlives the test, so a fixed seed at both ends keeps the tests independent of
  // the order in which they run.
  void SetUp() override { engine::Random::Shared().Seed(1234); }
  void TearDown() override { engine::Random::Shared().Seed(5489u); }

  // Queues the results of the next integer draws. The number and order of draws are thus part of
  // what a scripted test checks: one draw more or less inside the model shifts all that follow.
  static void Script(std::deque<int> draws) { engine::Random::Shared().ScriptInts(std::move(draws)); }

  // Builds a cell as it comes from level data, with the other fields at their defaults. Tests that
  // need more set those fields before calling Instantiate.
  static BubbleModel Record(Colors colors, Kinds kinds = {}) {
    BubbleModel record;
    record.colors = std::move(colors);
    record.specialEffectTypes = std::move(kinds);
    return record;
  }

  // Rates are listed without an entry for None, so index i belongs to kind i + 1: index 0 is
  // Chain, index 4 is Water. Indexes not named get a rate of 0.
  static std::vector<int> RatesWith(std::map<int, int> entries) {
    std::vector<int> rates(BubbleModel::kKindCount - 1, 0);
    for (auto [index, rate] : entries) rates[static_cast<std::size_t>(index)] = rate;
    return rates;
  }

  // GoogleTest makes a new fixture object for each test, so the counts start at zero every time.
  test::LogCapture log;
};

// --- colour masks and obstacle kinds -------------------------------------------------------------

TEST_F(BubbleModelTest, ColorMaskSetsOneBitPerRealColor) {
  struct Case {
    Colors colors;
    int mask;
  };
  // A colour with value c sets bit c - 1: Blue is 1 and gives 1, Red is 3 and gives 4, Orange is 6
  // and gives 32. Green with Orange is 2 + 32 = 34. Random is a legal entry that sets no bit and
  // logs nothing.
  const Case cases[] = {
      {{Color::Blue}, 1},
      {{Color::Orange}, 32},
      {{Color::Green, Color::Orange}, 34},
      {{Color::Random}, 0},
      {{}, 0},
      {{Color::Red, Color::Random}, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BubbleModel::GetColorMask(c.colors), c.mask);
    EXPECT_EQ(Record(c.colors).colorMask(), c.mask);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(BubbleModelTest, ColorMaskIgnoresOutOfRangeColorsWithAnError) {
  // Shifting by such values would be undefined, so they must be dropped before the bit is formed;
  // each one logs an error while Blue still counts.
  const Colors colors = {Color::Blue, static_cast<Color>(40), static_cast<Color>(-3)};
  EXPECT_EQ(BubbleModel::GetColorMask(colors), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(BubbleModelTest, ObstacleListKeepsOneEntryPerKind) {
  BubbleModel model;
  EXPECT_FALSE(model.HasObstacle(Kind::Chain));
  model.AddObstacle(Kind::Chain);
  model.AddObstacle(Kind::Water);
  // Adding a kind twice changes nothing, and neither does removing one that is absent. The order
  // of first adding is kept.
  model.AddObstacle(Kind::Chain);
  EXPECT_EQ(model.specialEffectTypes, (Kinds{Kind::Chain, Kind::Water}));
  model.RmObstacle(Kind::Stone);
  model.RmObstacle(Kind::Chain);
  EXPECT_EQ(model.specialEffectTypes, (Kinds{Kind::Water}));

  // The animal flag has no field of its own: it is the presence of the Animal kind in the same
  // list, so setting it twice must not add a second entry.
  model.SetIsAnimal(true);
  model.SetIsAnimal(true);
  EXPECT_TRUE(model.IsAnimal());
  EXPECT_EQ(model.specialEffectTypes, (Kinds{Kind::Water, Kind::Animal}));
  model.SetIsAnimal(false);
  EXPECT_FALSE(model.IsAnimal());
  EXPECT_EQ(model.specialEffectTypes, (Kinds{Kind::Water}));
}

TEST_F(BubbleModelTest, ChangeToDiamondLeavesOnlyTheDiamond) {
  BubbleModel model = Record({Color::Red, Color::Blue}, {Kind::Chain, Kind::Animal});
  model.chainCount = 2;
  model.ChangeToDiamond();
  EXPECT_TRUE(model.colors.empty());
  EXPECT_EQ(model.specialEffectTypes, (Kinds{Kind::Diamond}));
  // Only colours and kinds are replaced; a parameter of a removed kind, such as its chain count,
  // stays as it was.
  EXPECT_EQ(model.chainCount, 2);
}

TEST_F(BubbleModelTest, OnlyChainWaterAndIceRingCombine) {
  for (int k = 0; k < BubbleModel::kKindCount; ++k) {
    const auto kind = static_cast<Kind>(k);
    const bool expected = kind == Kind::Chain || kind == Kind::Water || kind == Kind::IceRing;
    EXPECT_EQ(BubbleModel::IsObstacleCombinable(kind), expected) << k;
  }
}

TEST_F(BubbleModelTest, KindNamesNameTheObstacleClasses) {
  EXPECT_EQ(BubbleModel::KindName(Kind::None), "None");
  EXPECT_EQ(BubbleModel::KindName(Kind::IceRing), "IceRing");
  EXPECT_EQ(BubbleModel::KindName(Kind::ColorChange), "ColorChange");
  EXPECT_EQ(BubbleModel::KindName(Kind::Dyeing), "Dyeing");
  EXPECT_EQ(BubbleModel::KindName(static_cast<Kind>(18)), "");
}

TEST_F(BubbleModelTest, ObstacleModelIsColorless) {
  const BubbleModel fire = BubbleModel::CreateObstacleBubbleModel(Kind::Fire);
  EXPECT_TRUE(fire.colors.empty());
  EXPECT_EQ(fire.colorMask(), 0);
  EXPECT_EQ(fire.specialEffectTypes, (Kinds{Kind::Fire}));

  // An unknown kind gives a model without kinds, plus one error, instead of carrying the bad value
  // along.
  EXPECT_TRUE(BubbleModel::CreateObstacleBubbleModel(static_cast<Kind>(99)).specialEffectTypes.empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// --- laying out a cell record ----------------------------------------------------------------------

TEST_F(BubbleModelTest, EmptyCellYieldsNoBubbleWhateverItsKinds) {
  for (const Kinds& kinds : {Kinds{}, Kinds{Kind::Stone}, Kinds{Kind::Sentry}, Kinds{Kind::Animal}}) {
    BubbleModel record = Record({}, kinds);
    // The empty colour list alone decides that a cell holds nothing. Change colours do not fill
    // it, even for kinds that would take their colour from them.
    record.changeColors = {Color::Red};
    EXPECT_FALSE(record.Instantiate().has_value());
  }
}

TEST_F(BubbleModelTest, PlainCellCopiesColorsAndParametersButNotPowerOrSentryColor) {
  // The None entries are placeholders and are dropped from the result; the remaining kinds keep
  // their order.
  BubbleModel record = Record({Color::Red, Color::Blue}, {Kind::None, Kind::Chain, Kind::None, Kind::Eye});
  record.chainCount = 3;
  record.eyeState = 1;
  record.counterNum = 9;
  record.bossOrder = 2;
  record.superPower = SuperPower::Bomb;
  record.sentryColor = Color::Yellow;

  const auto model = record.Instantiate();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->colors, (Colors{Color::Red, Color::Blue}));
  EXPECT_EQ(model->specialEffectTypes, (Kinds{Kind::Chain, Kind::Eye}));
  EXPECT_EQ(model->chainCount, 3);
  EXPECT_EQ(model->eyeState, 1);
  EXPECT_EQ(model->counterNum, 9);
  EXPECT_EQ(model->bossOrder, 2);
  EXPECT_EQ(model->superPower, SuperPower::None);
  // There is no Sentry kind in this cell, so the colour set on the record is not taken over.
  EXPECT_EQ(model->sentryColor, Color::Random);
  EXPECT_TRUE(model->randomColors.empty());
}

TEST_F(BubbleModelTest, KindColoredCellTakesItsColorFromChangeColors) {
  struct Case {
    Kind kind;
    Colors changeColors;
    int draw;
    Colors colors;
    Color sentryColor;
  };
  // The draw is an index into the change colours: 2 out of Blue, Red, Yellow gives Yellow. The
  // record's own Green and Orange only mark the cell as filled and do not survive. A sentry puts
  // the drawn colour in its own field and has no bubble colours, so its mask is 0.
  const Case cases[] = {
      {Kind::Stone, {}, 0, {}, Color::Random},  // colourless stone
      {Kind::Stone, {Color::Blue, Color::Red, Color::Yellow}, 2, {Color::Yellow}, Color::Random},
      {Kind::Diamond, {Color::Green}, 0, {Color::Green}, Color::Random},
      {Kind::BombSlime, {Color::Blue, Color::Red}, 1, {Color::Red}, Color::Random},
      {Kind::Cloud, {Color::Purple, Color::Orange}, 0, {Color::Purple}, Color::Random},
      {Kind::ColorChange, {Color::Blue, Color::Red}, 1, {Color::Red}, Color::Random},
      {Kind::Sentry, {Color::Blue, Color::Red}, 0, {}, Color::Blue},
  };
  for (const Case& c : cases) {
    BubbleModel record = Record({Color::Green, Color::Orange}, {Kind::Chain, c.kind});
    record.changeColors = c.changeColors;
    Script({c.draw});
    const auto model = record.Instantiate();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->colors, c.colors) << BubbleModel::KindName(c.kind);
    EXPECT_EQ(model->sentryColor, c.sentryColor) << BubbleModel::KindName(c.kind);
    EXPECT_EQ(model->colorMask(), BubbleModel::GetColorMask(c.colors));
  }
}

TEST_F(BubbleModelTest, SentryWithFixedCycleStartsAtPositionOneAndAlternates) {
  BubbleModel record = Record({Color::Blue}, {Kind::Sentry});
  // The index names the colour and the value its position in the cycle, with 0 for not taking
  // part. Here index 1 puts Green at position 2 and index 2 puts Red at position 1, so the sentry
  // starts with Red.
  record.colorOrder = {0, 2, 1, 0, 0, 0};
  record.changeColors = {Color::Green, Color::Red};

  auto model = record.Instantiate();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->sentryColor, Color::Red);
  EXPECT_TRUE(model->colors.empty());
  EXPECT_EQ(model->orderColors, (std::map<int, Color>{{1, Color::Red}, {2, Color::Green}}));

  Colors seen;
  for (int i = 0; i < 4; ++i) {
    model->ChangeColors();
    seen.push_back(model->sentryColor);
  }
  EXPECT_EQ(seen, (Colors{Color::Green, Color::Red, Color::Green, Color::Red}));
  EXPECT_TRUE(model->colors.empty());
}

TEST_F(BubbleModelTest, ColorChangeFixedCycleRunsThroughEveryPositionAndWraps) {
  BubbleModel record = Record({Color::Blue}, {Kind::ColorChange});
  // Blue is third, Green first and Red second. The bubble starts on Green, goes to Red and Blue,
  // and after position 3 returns to position 1.
  record.colorOrder = {3, 1, 2};
  record.changeColors = {Color::Blue, Color::Green, Color::Red};

  auto model = record.Instantiate();
  ASSERT_TRUE(model);
  Colors seen = {model->colors[0]};
  for (int i = 0; i < 4; ++i) {
    model->ChangeColors();
    seen.push_back(model->colors[0]);
  }
  EXPECT_EQ(seen, (Colors{Color::Green, Color::Red, Color::Blue, Color::Green, Color::Red}));
}

TEST_F(BubbleModelTest, StoneIgnoresColorOrder) {
  BubbleModel record = Record({Color::Blue}, {Kind::Stone});
  // For a kind that cycles, this would put Red at position 1. The stone ignores it and uses the
  // draw of 1 from its change colours, which is Purple.
  record.colorOrder = {0, 0, 1};
  record.changeColors = {Color::Yellow, Color::Purple};
  Script({1});
  const auto model = record.Instantiate();
  EXPECT_TRUE(model->orderColors.empty());
  EXPECT_EQ(model->colors, (Colors{Color::Purple}));
}

TEST_F(BubbleModelTest, KindRatesReplaceTheRecordKinds) {
  struct Case {
    const char* name;
    Kinds recordKinds;
    std::map<int, int> rates;
    Kinds expected;
  };
  // Each entry in the rate list is rolled in turn and a later success replaces an earlier one, so
  // indexes 0 and 4 at 100 leave Water alone. Having a rate list at all discards the record's
  // kinds, even when nothing succeeds. Animal is the exception: it is carried over from the
  // record, after the rolled kind, and cannot come from a roll alone.
  const Case cases[] = {
      {"last success wins", {}, {{0, 100}, {4, 100}}, {Kind::Water}},
      {"fire is never rolled", {}, {{11, 100}}, {}},
      {"boss is never rolled", {}, {{14, 100}}, {}},
      {"fire skipped, earlier success stays", {}, {{5, 100}, {11, 100}}, {Kind::IceRing}},
      {"no success drops the record kinds", {Kind::Chain, Kind::Eye}, {{0, 0}}, {}},
      {"record animal survives the roll", {Kind::Animal}, {{2, 100}}, {Kind::Stone, Kind::Animal}},
      {"rolled animal needs one in the record", {}, {{15, 100}}, {}},
  };
  for (const Case& c : cases) {
    BubbleModel record = Record({Color::Red}, c.recordKinds);
    record.specialEffectTypesRate = RatesWith(c.rates);
    const auto model = record.Instantiate();
    ASSERT_TRUE(model) << c.name;
    EXPECT_EQ(model->specialEffectTypes, c.expected) << c.name;
  }
}

TEST_F(BubbleModelTest, EachRateEntryDrawsOnceAndADrawBelowTheRateSucceeds) {
  BubbleModel record = Record({Color::Red});
  record.specialEffectTypesRate = {50, 50, 50};
  record.randomColors = {Color::Blue, Color::Red, Color::Yellow};
  // The comparison is strict: 49 is below 50, while 50 is not. If a failed entry did not draw, the
  // last number would no longer reach the colour choice.
  Script({49, 50, 99, 1});  // Chain succeeds, Slime and Stone fail, then the colour pair draw
  const auto model = record.Instantiate();
  EXPECT_EQ(model->specialEffectTypes, (Kinds{Kind::Chain}));
  EXPECT_EQ(model->colors, (Colors{Color::Blue, Color::Yellow}));
}

TEST_F(BubbleModelTest, RandomColorsDrawAmongPairsThenSingles) {
  // Three colours give three pairs followed by three singles, and one draw picks among the six by
  // index. The record's own Green is replaced.
  const Colors expected[] = {{Color::Blue, Color::Red}, {Color::Blue, Color::Yellow}, {Color::Red, Color::Yellow},
                             {Color::Blue},             {Color::Red},                 {Color::Yellow}};
  BubbleModel record = Record({Color::Green});
  record.randomColors = {Color::Blue, Color::Red, Color::Yellow};
  for (int i = 0; i < 6; ++i) {
    Script({i});
    EXPECT_EQ(record.Instantiate()->colors, expected[i]) << i;
  }

  std::map<Colors, int> counts;
  // Each of the six outcomes is expected about 1000 times, and the limits accept 801 to 1199. An
  // even spread varies by roughly 29, so the margin is wide, and the fixed seed makes the counts
  // repeatable.
  constexpr int kDraws = 6000;
  for (int i = 0; i < kDraws; ++i) ++counts[record.Instantiate()->colors];
  ASSERT_EQ(counts.size(), 6u);
  for (const auto& [colors, count] : counts) {
    EXPECT_GT(count, kDraws / 6 * 8 / 10);
    EXPECT_LT(count, kDraws / 6 * 12 / 10);
  }
}

// The cache lives as long as the program: no other test asks for Purple with Orange, so the
// first call here decides the cached order.
TEST_F(BubbleModelTest, CombinationsAreCachedPerColorSet) {
  const auto& first = BubbleModel::GetRandomColorsCombinations(Colors{Color::Purple, Color::Orange});
  EXPECT_EQ(first, (std::vector<Colors>{{Color::Purple, Color::Orange}, {Color::Purple}, {Color::Orange}}));
  const auto& again = BubbleModel::GetRandomColorsCombinations(Colors{Color::Orange, Color::Purple});
  // Comparing addresses shows that the stored list itself is returned. The order therefore comes
  // from whichever call asks first, and callers with the same colours in another order get that
  // same list.
  EXPECT_EQ(&again, &first);
  // Repeats and Random do not change which set a list stands for.
  EXPECT_EQ(&BubbleModel::GetRandomColorsCombinations(Colors{Color::Orange, Color::Random, Color::Orange}),
            &BubbleModel::GetRandomColorsCombinations(Colors{Color::Orange}));
  EXPECT_EQ(BubbleModel::GetRandomColorsCombinations(Colors{Color::Orange}), (std::vector<Colors>{{Color::Orange}}));
  // Without a real colour there is nothing to combine, so the list is empty and callers must not
  // pick from it unchecked.
  EXPECT_TRUE(BubbleModel::GetRandomColorsCombinations(Colors{Color::Random}).empty());
}

TEST_F(BubbleModelTest, OutOfRangeLevelDataIsLoggedAndLeftOut) {
  // One bad colour and one bad kind, each logged once, while the valid neighbours are kept.
  BubbleModel record = Record({Color::Blue, static_cast<Color>(9)}, {static_cast<Kind>(40), Kind::Chain});
  auto model = record.Instantiate();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->colors, (Colors{Color::Blue}));
  EXPECT_EQ(model->specialEffectTypes, (Kinds{Kind::Chain}));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);

  BubbleModel rates = Record({Color::Red});
  rates.specialEffectTypesRate = std::vector<int>(20, 100);  // entries past Dyeing name no kind
  EXPECT_EQ(rates.Instantiate()->specialEffectTypes, (Kinds{Kind::Dyeing}));

  BubbleModel cycle = Record({Color::Red}, {Kind::ColorChange});
  // The only non-zero entry lies past the last colour, so no cycle is formed. The colour then
  // comes from the change colours, where the out-of-range one is dropped and Red is the only
  // choice.
  cycle.colorOrder = {0, 0, 0, 0, 0, 0, 1};  // entry 6 would be a seventh colour
  cycle.changeColors = {Color::Red, static_cast<Color>(12)};
  model = cycle.Instantiate();
  EXPECT_TRUE(model->orderColors.empty());
  EXPECT_EQ(model->changeColors, (Colors{Color::Red}));
  EXPECT_EQ(model->colors, (Colors{Color::Red}));

  BubbleModel noRealRandom = Record({Color::Green});
  // Neither entry is a real colour, so there is nothing to draw and the cell keeps its own Green.
  noRealRandom.randomColors = {Color::Random, static_cast<Color>(7)};
  EXPECT_EQ(noRealRandom.Instantiate()->colors, (Colors{Color::Green}));
}

TEST_F(BubbleModelTest, CycleWithoutPositionOneStartsAtItsLowestPosition) {
  BubbleModel record = Record({Color::Red}, {Kind::ColorChange});
  // Green is at position 3 and Red at 2, with nobody at 1. The start falls back to the lowest
  // position, giving Red, and logs one error.
  record.colorOrder = {0, 3, 2};
  record.changeColors = {Color::Green, Color::Red};
  const auto model = record.Instantiate();
  EXPECT_EQ(model->colors, (Colors{Color::Red}));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// --- random colour cycles ----------------------------------------------------------------------------

TEST_F(BubbleModelTest, RandomCycleDrawsFromThePoolWithoutTheCurrentColor) {
  BubbleModel model = Record({Color::Blue}, {Kind::ColorChange});
  model.changeColors = {Color::Blue, Color::Red, Color::Yellow};

  // The pool is the change colours without the current Blue: Red, Yellow. Draw 0 takes Red out,
  // and the old colour joins at the end, leaving Yellow, Blue. Draw 1 below then takes Blue and
  // puts Red back, leaving Yellow, Red.
  Script({0});
  model.ChangeColors();
  EXPECT_EQ(model.colors, (Colors{Color::Red}));
  EXPECT_EQ(model.lastColor, Color::Red);
  EXPECT_EQ(model.randomChangeColors, (Colors{Color::Yellow, Color::Blue}));

  Script({1});
  model.ChangeColors();
  EXPECT_EQ(model.colors, (Colors{Color::Blue}));
  EXPECT_EQ(model.randomChangeColors, (Colors{Color::Yellow, Color::Red}));

  // The current colour is not in the pool while drawing, so two equal colours in a row cannot
  // occur whatever is drawn.
  for (int i = 0; i < 200; ++i) {
    const Color before = model.colors[0];
    model.ChangeColors();
    ASSERT_NE(model.colors[0], before);
  }
}

TEST_F(BubbleModelTest, RandomCycleOfASentryChangesItsSentryColor) {
  BubbleModel model = Record({}, {Kind::Sentry});
  model.sentryColor = Color::Green;
  // With two colours the pool holds just one at a time, so the sentry alternates and the result
  // does not depend on the draw.
  model.changeColors = {Color::Green, Color::Purple};
  model.ChangeColors();
  EXPECT_EQ(model.sentryColor, Color::Purple);
  model.ChangeColors();
  EXPECT_EQ(model.sentryColor, Color::Green);
  EXPECT_TRUE(model.colors.empty());
}

TEST_F(BubbleModelTest, CycleWithNothingToChangeToKeepsTheColor) {
  // No change colours at all is a normal state: nothing is logged and the pool is not even
  // created, unlike the three cases that follow.
  BubbleModel noPool = Record({Color::Blue}, {Kind::ColorChange});
  noPool.ChangeColors();
  EXPECT_EQ(noPool.colors, (Colors{Color::Blue}));
  EXPECT_FALSE(noPool.randomChangeColors.has_value());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  BubbleModel onlyCurrent = Record({Color::Blue}, {Kind::ColorChange});
  // Taking out the current colour leaves an empty pool, so each attempt logs an error and the
  // colour stays.
  onlyCurrent.changeColors = {Color::Blue};
  onlyCurrent.ChangeColors();
  onlyCurrent.ChangeColors();
  EXPECT_EQ(onlyCurrent.colors, (Colors{Color::Blue}));

  BubbleModel colorless = Record({}, {Kind::ColorChange});
  colorless.changeColors = {Color::Blue, Color::Red};
  colorless.ChangeColors();
  EXPECT_TRUE(colorless.colors.empty());

  BubbleModel gap = Record({Color::Red}, {Kind::ColorChange});
  // From position 1 the next step is 2, which does not exist. The cycle neither skips to 3 nor
  // wraps; it stays on Red and logs an error.
  gap.orderColors = {{1, Color::Red}, {3, Color::Blue}};
  gap.changeColors = {Color::Red, Color::Blue};
  gap.ChangeColors();  // position 2 is missing
  EXPECT_EQ(gap.colors, (Colors{Color::Red}));
  EXPECT_EQ(log.Count(LogLevel::Error), 4);  // two changes of the lone colour, the colourless one, the gap
}

// --- launcher and generated bubbles ----------------------------------------------------------------

struct LauncherCase {
  const char* name;
  Colors range;
  SuperPower skillPower;
  int skillCount;
  std::set<int> succeedingSkills;
  std::size_t colorCount;
  SuperPower power;
  int skillCountAfter;
  std::vector<int> skillsAsked;
};

TEST_F(BubbleModelTest, LauncherBubbleFollowsTheSkillRules) {
  const Colors two = {Color::Red, Color::Blue};
  // Type 0 is the two-colour roll, 1 lightning and 2 black hole, asked in that order until one
  // succeeds. The two-colour roll needs at least two colours in the range and costs no skill
  // bubble, so 3 stays 3. A power costs one, whether it comes from the level skill or from a roll.
  // At a count of 0 no power is given, and a power set by the level skips the rolls.
  const LauncherCase cases[] = {
      {"two-colour skill", two, SuperPower::None, 3, {0, 1, 2}, 2, SuperPower::None, 3, {0}},
      {"one-colour range never pairs", {Color::Red}, SuperPower::None, 3, {0, 1}, 1, SuperPower::Lightning, 2, {1}},
      {"black-hole level skill", two, SuperPower::BlackHole, 2, {}, 1, SuperPower::BlackHole, 1, {}},
      {"black-hole skill without skill bubbles", two, SuperPower::BlackHole, 0, {0, 1, 2}, 1, SuperPower::None, 0, {}},
      {"lightning level skill", two, SuperPower::Lightning, 1, {}, 1, SuperPower::Lightning, 0, {}},
      {"lightning chance", two, SuperPower::None, 1, {1}, 1, SuperPower::Lightning, 0, {0, 1}},
      {"black-hole chance", two, SuperPower::None, 1, {2}, 1, SuperPower::BlackHole, 0, {0, 1, 2}},
      {"no chance succeeds", two, SuperPower::None, 4, {}, 1, SuperPower::None, 4, {0, 1, 2}},
      {"empty range", {}, SuperPower::None, 0, {0}, 1, SuperPower::None, 0, {}},
  };
  const std::vector<int> stagingCounts(BubbleModel::kColorSlots, 0);
  for (const LauncherCase& c : cases) {
    std::vector<int> asked;
    // Stands in for the real chance check: it notes which type was asked and succeeds just for the
    // types named in the row.
    auto chance = [&](int type) {
      asked.push_back(type);
      return c.succeedingSkills.count(type) > 0;
    };
    int skillCount = c.skillCount;
    const BubbleModel model = BubbleModel::CreateRandomBubbleModel(skillCount, c.range, c.skillPower, stagingCounts, chance);
    EXPECT_EQ(model.colors.size(), c.colorCount) << c.name;
    EXPECT_EQ(model.superPower, c.power) << c.name;
    EXPECT_EQ(skillCount, c.skillCountAfter) << c.name;
    EXPECT_EQ(asked, c.skillsAsked) << c.name;
    EXPECT_EQ(model.specialEffectTypes, (Kinds{Kind::None})) << c.name;
    if (model.colors.size() == 2) {
      EXPECT_NE(model.colors[0], model.colors[1]) << c.name;
    }
    for (Color color : model.colors) {
      // An empty range does not fail: the colour is then one of all six real colours.
      if (c.range.empty()) {
        EXPECT_GE(static_cast<int>(color), 1) << c.name;
        EXPECT_LE(static_cast<int>(color), 6) << c.name;
      } else {
        EXPECT_NE(std::find(c.range.begin(), c.range.end(), color), c.range.end()) << c.name;
      }
    }
  }
}

TEST_F(BubbleModelTest, LauncherBubblesOfOneMomentStillVary) {
  // Every launcher bubble draws on from one seeded generator, so a quick refill does not repeat.
  const Colors range = {Color::Blue, Color::Green, Color::Red, Color::Yellow};
  std::set<Color> seen;
  int skillCount = 0;
  for (int i = 0; i < 40; ++i) {
    // A missing chance function and an empty list of staging counts are both accepted here.
    seen.insert(BubbleModel::CreateRandomBubbleModel(skillCount, range, SuperPower::None, {}, nullptr).colors[0]);
  }
  // With even draws, one of four colours is missing after 40 bubbles in about 4 of 100000 runs,
  // and the fixed seed makes the outcome repeatable.
  EXPECT_EQ(seen.size(), range.size());
}

TEST_F(BubbleModelTest, StagedBubbleHasOneOrTwoDifferentColorsAndAnyKind) {
  // The draws are: 2 for the number of colours, 3 for Red, then 3 and 3 rejected as repeats, 5 for
  // Purple, and 7 for the kind Eye.
  Script({2, 3, 3, 3, 5, 7});  // two colours; the second is redrawn until it differs
  BubbleModel model = BubbleModel::CreateRandomStagedBubbleModel();
  EXPECT_EQ(model.colors, (Colors{Color::Red, Color::Purple}));
  EXPECT_EQ(model.specialEffectTypes, (Kinds{Kind::Eye}));

  // One colour, so no second draw is made: 6 is Orange and 0 is the kind None.
  Script({1, 6, 0});
  model = BubbleModel::CreateRandomStagedBubbleModel();
  EXPECT_EQ(model.colors, (Colors{Color::Orange}));
  EXPECT_EQ(model.specialEffectTypes, (Kinds{Kind::None}));

  std::set<std::size_t> sizes;
  std::set<Kind> kinds;
  // Enough unscripted bubbles to meet both sizes and each kind at least once, None included, while
  // checking that colours stay in range and pairs differ.
  for (int i = 0; i < 2000; ++i) {
    model = BubbleModel::CreateRandomStagedBubbleModel();
    sizes.insert(model.colors.size());
    kinds.insert(model.specialEffectTypes.at(0));
    if (model.colors.size() == 2) {
      ASSERT_NE(model.colors[0], model.colors[1]);
    }
    for (Color c : model.colors) ASSERT_TRUE(c >= Color::Blue && c <= Color::Orange);
  }
  EXPECT_EQ(sizes, (std::set<std::size_t>{1, 2}));
  EXPECT_EQ(kinds.size(), static_cast<std::size_t>(BubbleModel::kKindCount));
}

}  // namespace
}  // namespace bubble
