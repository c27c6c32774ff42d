/*
 * Checks how level and manifest text turns into models and what happens when it cannot. Tests
 * write JSON into a temporary asset folder, load it by level id through LevelUtils, and look at
 * both the result and the captured error log. A missing level gives nothing and logs nothing,
 * while an unreadable one gives nothing and logs an error; LoadLevelOrRandom covers both with a
 * random level. Loaded levels are cached by id, so tests that try many texts use a new id for
 * each. The last test converts a level to JSON and back without touching the disk.
 */
#include "core/levels/LevelUtils.h"

#include <gtest/gtest.h>

#include "core/levels/LevelJson.h"
#include "engine/Random.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TempAssets.h"

namespace bubble {
namespace {

using Color = BubbleModel::Color;
using Kind = BubbleModel::SpecialEffectType;
using engine::LogLevel;

class LevelUtilsTest : public ::testing::Test {
 protected:
  // Replacing an asset with a random level draws from the shared generator, so a fixed seed is put
  // back for the tests that follow.
  void TearDown() override { engine::Random::Shared().Seed(5489u); }

  // Looks for a fragment in any captured error, so tests depend on the id or member named and not
  // on the full wording.
  bool ErrorMentions(std::string_view text) const {
    for (const auto& line : log.Texts(LogLevel::Error)) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // A new fixture object is made for each test, so neither files nor log lines carry over from one
  // to the next.
  test::TempAssets assets;
  test::LogCapture log;
};

TEST_F(LevelUtilsTest, LoadsEveryFieldOfAnAsset) {
  // Each member is given a value other than its default, so a member that the reader skipped would
  // show up below.
  assets.Write("Configs/Levels/4.json", R"({
    "_note": "members that name no field are ignored",
    "moves": 25, "stars": [300, 900, 1500], "animals": 2, "slimeRandomMin": 1, "slimeRandomMax": 3,
    "colCount": 2,
    "stagedBubbles": [
      {"colors": [1, 3]}, null,
      {"colors": [2], "specialEffectTypes": [1], "chainCount": 2, "eyeState": 1, "counterNum": 4, "bossOrder": 5,
       "randomColors": [4, 5], "changeColors": [6], "colorOrder": [0, 1], "sentryColor": 3,
       "specialEffectTypesRate": [10], "superPower": 4}
    ]})");
  const auto level = LevelUtils::LoadLevel(4);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->moves, 25);
  EXPECT_EQ(level->stars, (std::vector<std::int32_t>{300, 900, 1500}));
  EXPECT_EQ(level->animals, 2);
  EXPECT_EQ(level->slimeRandomMin, 1);
  EXPECT_EQ(level->slimeRandomMax, 3);
  EXPECT_EQ(level->colCount, 2);
  ASSERT_EQ(level->stagedBubbles.size(), 3u);
  // Colours are stored as enum numbers, here 1 for Blue and 3 for Red. Renumbering the enum would
  // change the meaning of stored levels.
  EXPECT_EQ(level->stagedBubbles[0]->colors, (std::vector<Color>{Color::Blue, Color::Red}));
  // A null cell keeps its place in the list, so the cells after it stay at their board positions.
  EXPECT_FALSE(level->stagedBubbles[1]);
  const BubbleModel& cell = *level->stagedBubbles[2];
  EXPECT_EQ(cell.specialEffectTypes, std::vector<Kind>{Kind::Chain});
  EXPECT_EQ(cell.chainCount, 2);
  EXPECT_EQ(cell.eyeState, 1);
  EXPECT_EQ(cell.counterNum, 4);
  EXPECT_EQ(cell.bossOrder, 5);
  EXPECT_EQ(cell.randomColors, (std::vector<Color>{Color::Yellow, Color::Purple}));
  EXPECT_EQ(cell.changeColors, std::vector<Color>{Color::Orange});
  EXPECT_EQ(cell.colorOrder, (std::vector<int>{0, 1}));
  EXPECT_EQ(cell.sentryColor, Color::Red);
  EXPECT_EQ(cell.specialEffectTypesRate, std::vector<int>{10});
  // Super powers are stored as enum numbers too, and 4 reads as Lightning.
  EXPECT_EQ(cell.superPower, SuperPower::Lightning);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(LevelUtilsTest, MissingMembersTakeTheirDefaults) {
  assets.Write("Configs/Levels/1.json", "{}");
  const auto level = LevelUtils::LoadLevel(1);
  ASSERT_TRUE(level);
  // Zero is also the value that Instantiate turns into unlimited moves, so a level that leaves out
  // its moves is playable.
  EXPECT_EQ(level->moves, 0);
  EXPECT_EQ(level->colCount, 11);
  EXPECT_TRUE(level->stars.empty());
  EXPECT_TRUE(level->stagedBubbles.empty());
}

TEST_F(LevelUtilsTest, CellsWithoutColoursLoadAsEmpty) {
  assets.Write("Configs/Levels/2.json",
               R"({"colCount": 3, "stagedBubbles": [{"colors": []}, {"specialEffectTypes": [3]}, {"colors": [2]}]})");
  const auto level = LevelUtils::LoadLevel(2);
  ASSERT_TRUE(level);
  // A cell needs at least one colour to exist. Neither an empty list nor an obstacle alone is
  // enough, and both leave an empty place that keeps the third cell at index 2.
  EXPECT_FALSE(level->stagedBubbles[0]);
  EXPECT_FALSE(level->stagedBubbles[1]);
  EXPECT_TRUE(level->stagedBubbles[2]);
}

TEST_F(LevelUtilsTest, MissingAssetIsNoneWithoutAnError) {
  // A level that is not there is an ordinary answer, as is a negative id, so callers must test the
  // result without expecting a log entry.
  EXPECT_FALSE(LevelUtils::LoadLevel(8));
  EXPECT_FALSE(LevelUtils::LoadLevel(-1));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(LevelUtilsTest, TheAssetIsSharedAndCached) {
  assets.Write("Configs/Levels/3.json", R"({"moves": 5})");
  const auto first = LevelUtils::LoadLevel(3);
  // The second load must return the same shared object. A level therefore has to be copied with
  // Instantiate before play changes it.
  EXPECT_EQ(first, LevelUtils::LoadLevel(3));
}

TEST_F(LevelUtilsTest, UnreadableAssetsAreLoggedWithTheirIdAndGiveNone) {
  // Each text breaks one rule, from syntax through types to ranges. For example, 4294967296 is 2
  // to the power 32, one more than even an unsigned 32-bit number can hold.
  const char* broken[] = {
      "{\"moves\": 3,",                                  // not JSON
      "[1, 2]",                                          // not an object
      R"({"moves": "ten"})",                             // wrong type
      R"({"moves": -4})",                                // negative moves
      R"({"colCount": 0})",                              // no columns
      R"({"stars": [1.5]})",                             // not an integer
      R"({"stars": [4294967296]})",                      // outside 32 bits
      R"({"stagedBubbles": {"colors": [1]}})",           // cells not an array
      R"({"stagedBubbles": [5]})",                       // cell neither object nor null
      R"({"stagedBubbles": [{"colors": "red"}]})",       // colours not an array
  };
  int id = 100;
  for (const char* text : broken) {
    // Without this, an error left by an earlier text could satisfy the check for this one.
    log.lines.clear();
    assets.Write("Configs/Levels/" + std::to_string(id) + ".json", text);
    EXPECT_FALSE(LevelUtils::LoadLevel(id)) << text;
    EXPECT_TRUE(ErrorMentions("Level asset " + std::to_string(id))) << text;
    ++id;
  }
}

TEST_F(LevelUtilsTest, MissingOrUnreadableAssetIsReplacedByARandomLevel) {
  assets.Write("Configs/Levels/7.json", "not json");
  // Level 6 was never written and level 7 cannot be parsed, so both reasons for a fallback are
  // covered.
  for (int id : {6, 7}) {
    const auto level = LevelUtils::LoadLevelOrRandom(id);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->colCount, 11);
    EXPECT_EQ(level->RowCount(), 18);
    EXPECT_EQ(level->moves, 30);
  }
  assets.Write("Configs/Levels/9.json", R"({"moves": 12})");
  // A readable asset must be played as it is, with its own 12 moves and not the random level's 30.
  EXPECT_EQ(LevelUtils::LoadLevelOrRandom(9)->moves, 12);
}

// "1,1,...,1" with count ones.
std::string Ones(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += i ? ",1" : "1";
  return text;
}

// A level text of `rows` full rows of `cols` one-colour cells.
std::string LevelText(int rows, int cols) {
  std::string cells;
  // The comma goes before each cell except the first, because JSON allows none after the last.
  for (int i = 0; i < rows * cols; ++i) cells += std::string(i ? "," : "") + R"({"colors":[1]})";
  return R"({"moves": 20, "colCount": )" + std::to_string(cols) + R"(, "stagedBubbles": [)" + cells + "]}";
}

TEST_F(LevelUtilsTest, AssetsBeyondTheSizeLimitsAreRefusedAndARandomLevelPlays) {
  struct Case {
    const char* what;
    std::string text;
    const char* named;  // what the logged error must mention
  };
  // The size cases go one past their limit, so a limit that is off by one would show. The overlong
  // text is all spaces and must be refused for its bytes, which means its length is checked before
  // it is parsed. 1e400 is well-formed but exceeds the largest double, about 1.8e308.
  const Case refused[] = {
      {"too many rows", LevelText(LevelJson::kMaxRowCount + 1, 11), "rows"},
      {"too many columns", LevelText(2, LevelJson::kMaxColCount + 1), "colCount"},
      {"text too long", std::string(LevelJson::kMaxLevelTextBytes + 1, ' '), "bytes"},
      {"a cell list too long", R"({"stagedBubbles": [{"colors": [)" + Ones(LevelJson::kMaxCellListLength + 1) + "]}]}",
       "entries"},
      {"a number beyond a double", R"({"moves": 1e400})", "not valid JSON"},
  };
  int id = 200;
  for (const Case& c : refused) {
    log.lines.clear();
    assets.Write("Configs/Levels/" + std::to_string(id) + ".json", c.text);
    EXPECT_FALSE(LevelUtils::LoadLevel(id)) << c.what;
    EXPECT_TRUE(ErrorMentions(c.named)) << c.what;
    // The same id is asked for again after the refusal, and a board of the standard random size
    // must come back.
    const auto played = LevelUtils::LoadLevelOrRandom(id);
    EXPECT_EQ(played->RowCount(), LevelUtils::kRandomLevelRows) << c.what;
    ++id;
  }
  // At the limits a level still loads.
  assets.Write("Configs/Levels/250.json", LevelText(LevelJson::kMaxRowCount, LevelJson::kMaxColCount));
  // Rows and columns are both at their maximum here, so this also shows that a full board of
  // simple cells fits within the byte limit.
  const auto largest = LevelUtils::LoadLevel(250);
  ASSERT_TRUE(largest);
  EXPECT_EQ(largest->RowCount(), LevelJson::kMaxRowCount);
}

TEST_F(LevelUtilsTest, ManifestGivesTheLevelCount) {
  assets.Write("Configs/Levels/manifest.json", R"({"totalLevelsCount": 42})");
  // The count is checked through the manifest itself and through the shortcut, which must agree.
  EXPECT_EQ(LevelUtils::LoadLevelManifest().totalLevelsCount, 42);
  EXPECT_EQ(LevelUtils::GetTotalLevelsCount(), 42);
}

TEST_F(LevelUtilsTest, MissingOrBrokenManifestCountsNoLevels) {
  // With no manifest the count is zero and nothing is logged, so a loop over the levels simply
  // does not run.
  EXPECT_EQ(LevelUtils::GetTotalLevelsCount(), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  for (const char* text : {"{", R"({"totalLevelsCount": -3})", R"({"totalLevelsCount": "60"})"}) {
    log.lines.clear();
    // Each text replaces the previous one at the same path. As the log has just been cleared,
    // every failed read must report its own error.
    assets.Write("Configs/Levels/manifest.json", text);
    EXPECT_EQ(LevelUtils::GetTotalLevelsCount(), 0) << text;
    EXPECT_TRUE(ErrorMentions("manifest")) << text;
  }
}

TEST_F(LevelUtilsTest, EditorOperationsDoNothingInTheGame) {
  LevelUtils::SaveLevel(1, LevelModel{});
  LevelUtils::SaveLevelManifest(LevelManifest{5});
  // Nothing was written by the two saves, so the level is still missing.
  EXPECT_FALSE(LevelUtils::LoadLevel(1));
  EXPECT_EQ(LevelUtils::CreateOrReplaceAsset(LevelModel{}, "Configs/Levels/1"), nullptr);
}

TEST(LevelJsonTest, WrittenLevelReadsBackTheSame) {
  // This test has no fixture, so it seeds the generator itself and puts the usual seed back at the
  // end.
  engine::Random::Shared().Seed(3);
  LevelModel level = LevelModel::CreateRandomLevel(3, 4);
  // An empty cell in the middle must be written as a placeholder, or the cells after it would move
  // when read back.
  level.stagedBubbles[5].reset();
  level.stagedBubbles[2]->chainCount = 3;
  level.stagedBubbles[2]->superPower = SuperPower::BlackHole;
  level.animals = 1;
  const LevelModel back = LevelJson::ReadLevel(LevelJson::WriteLevel(level));
  // Levels are compared through their written form. That alone would miss a member the writer
  // leaves out, so some changed values are also checked directly below.
  EXPECT_EQ(LevelJson::WriteLevel(back), LevelJson::WriteLevel(level));
  EXPECT_FALSE(back.stagedBubbles[5]);
  EXPECT_EQ(back.stagedBubbles[2]->chainCount, 3);
  // A cell with nothing but defaults is written as an empty object, so the writer leaves default
  // values out.
  EXPECT_EQ(LevelJson::WriteCell(BubbleModel{}), nlohmann::json::object());
  EXPECT_EQ(LevelJson::ReadManifest(LevelJson::WriteManifest({7})).totalLevelsCount, 7);
  engine::Random::Shared().Seed(5489u);
}

}  // namespace
}  // namespace bubble
