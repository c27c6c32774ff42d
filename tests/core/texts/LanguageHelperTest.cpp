/*
 * Checks text lookup and widget styling per language against a small table that the fixture writes
 * and loads before each of its tests. A test picks a language through LanguageHelper's static
 * current language, then reads a key directly or applies it to a recording widget and inspects the
 * text, font and size left there. That language is shared state, so the fixture puts English back
 * afterwards. One test loads a second table to provoke the column warning, and the font test at
 * the end runs without the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/tables/GameTables.h"
#include "core/tables/LanguageData.h"
#include "core/texts/GameFonts.h"
#include "core/texts/LanguageHelper.h"
#include "tests/fixtures/TableFiles.h"

namespace bubble {
namespace {

// The starting values match nothing the tests apply, so a field that was never set can be told
// from one that was.
struct RecordedText : LocalizedText {
  std::string text = "before";
  std::string font = "widget font";
  int size = 24;
  void SetText(const std::string& t) override { text = t; }
  void SetFont(const std::string& f) override { font = f; }
  void SetFontSize(std::int32_t s) override { size = s; }
};

class LanguageHelperTest : public testing::TableFiles {
 protected:
  void SetUp() override {
    TableFiles::SetUp();
    // Row 2 has English alone, to exercise the fallback within a row, and row 3 repeats the key of
    // row 1 with a different text, so a lookup shows which of the two was kept.
    WriteTable("Data_Language", R"({"excel":[
      {"id":1,"name":"GetInGame_level","en":"Level","ar":"المستوى","de":"Level","pt":"Nível","th":"ด่าน","cn":"关卡"},
      {"id":2,"name":"Half","en":"only English"},
      {"id":3,"name":"GetInGame_level","en":"second copy"}]})");
    report = GameTables::LoadLanguageTable();
  }
  void TearDown() override {
    // The current language is static and outlives the fixture, so a test that ends in Thai would
    // otherwise change what the next one reads.
    LanguageHelper::SetCurrentLanguage(Language::English);
    TableFiles::TearDown();
  }
  TableLoadReport report;
};

TEST_F(LanguageHelperTest, LooksTheKeyUpInTheCurrentLanguage) {
  const std::vector<std::pair<Language, std::string>> cases = {
      {Language::English, "Level"}, {Language::Arabic, "المستوى"}, {Language::German, "Level"},
      {Language::Portuguese, "Nível"}, {Language::Thai, "ด่าน"},   {Language::ChineseSimplified, "关卡"},
  };
  for (const auto& [language, expected] : cases) {
    LanguageHelper::SetCurrentLanguage(language);
    EXPECT_EQ(LanguageHelper::GetLanguageText("GetInGame_level"), expected);
  }
  // For a value outside the languages above, even an existing key gives an empty string instead of
  // raising, and the font is the Latin one.
  LanguageHelper::SetCurrentLanguage(static_cast<Language>(9));
  EXPECT_EQ(LanguageHelper::GetLanguageText("GetInGame_level"), "");
  EXPECT_EQ(LanguageHelper::CurrentFont(), std::string(LanguageHelper::kLatinFont));
  // A row without a language's column shows its English text there.
  LanguageHelper::SetCurrentLanguage(Language::Thai);
  EXPECT_EQ(LanguageHelper::GetLanguageText("Half"), "only English");
}

TEST_F(LanguageHelperTest, AMissingLanguageColumnWarnsOnceNamingTheLanguageAndFallsBackToEnglish) {
  // Neither row has "th", so the whole column is missing. With two rows, a warning per row would
  // be counted as two and fail the test.
  WriteTable("Data_Language", R"({"excel":[
      {"id":1,"name":"A","en":"Play","ar":"a","de":"Spielen","pt":"Jogar","cn":"c"},
      {"id":2,"name":"B","en":"Back","ar":"b","de":"Zurück","pt":"Voltar","cn":"d"}]})");
  // SetUp has already loaded a table, so its warnings are dropped to count those of the next load
  // alone.
  warnings.clear();
  GameTables::LoadLanguageTable();
  std::vector<std::string> about;
  for (const auto& line : warnings)
    if (line.find("Thai") != std::string::npos) about.push_back(line);
  ASSERT_EQ(about.size(), 1u);
  EXPECT_NE(about[0].find("\"th\""), std::string::npos) << about[0];
  EXPECT_FALSE(AnyContains(warnings, "German"));
  LanguageHelper::SetCurrentLanguage(Language::Thai);
  EXPECT_EQ(LanguageHelper::GetLanguageText("A"), "Play");
  EXPECT_EQ(LanguageHelper::GetLanguageText("B"), "Back");
  LanguageHelper::SetCurrentLanguage(Language::German);
  EXPECT_EQ(LanguageHelper::GetLanguageText("B"), "Zurück");
}

TEST_F(LanguageHelperTest, RepeatedKeyKeepsTheFirstRowAndIsLogged) {
  // A repeated key is logged as an error, yet the load as a whole still counts as successful.
  EXPECT_TRUE(report.Ok());
  EXPECT_TRUE(AnyContains(errors, "\"GetInGame_level\""));
  EXPECT_EQ(LanguageHelper::GetLanguageText("GetInGame_level"), "Level");
}

TEST_F(LanguageHelperTest, MissingKeyRaisesAndLeavesTheTextAlone) {
  RecordedText widget;
  try {
    LanguageHelper::SetLanguageText(widget, "No_Such_Key", std::string("caller font"), FontSize{30, 30, 30, 30});
    // Reached only when nothing was thrown. FAIL also returns, so the widget checks below run only
    // after the expected exception.
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("No_Such_Key"), std::string::npos);
  }
  // The key has to be resolved before any setter is called, or the widget would be left half
  // changed.
  EXPECT_EQ(widget.text, "before");
  EXPECT_EQ(widget.font, "widget font");
  EXPECT_EQ(widget.size, 24);
  EXPECT_EQ(LanguageHelper::TryGetLanguageText("No_Such_Key"), std::nullopt);
}

TEST_F(LanguageHelperTest, ArabicPutsTheNumberFirstInItsOwnFont) {
  LanguageHelper::SetCurrentLanguage(Language::Arabic);
  RecordedText widget;
  // In Arabic the space and number come first, then the word, then both marks: " 12", the word,
  // "<", ">". The caller's font is overridden, and the second size, 28, is the Arabic one.
  LanguageHelper::SetLanguageText(widget, "GetInGame_level", std::string("caller font"), FontSize{30, 28, 26, 0}, "<",
                                  ">", "12", true);
  EXPECT_EQ(widget.text, " 12المستوى<>");
  EXPECT_EQ(widget.font, LanguageHelper::kArabicFont);
  EXPECT_EQ(widget.size, 28);
}

TEST_F(LanguageHelperTest, OtherLanguagesPutTheNumberLast) {
  RecordedText widget;
  // The same marks and number as in Arabic, but here they enclose the word and the number follows
  // after a space: "<" + "Level" + ">" + " 12".
  LanguageHelper::SetLanguageText(widget, "GetInGame_level", std::nullopt, std::nullopt, "<", ">", "12", true);
  EXPECT_EQ(widget.text, "<Level> 12");
  EXPECT_EQ(widget.font, LanguageHelper::kLatinFont);
  EXPECT_EQ(widget.size, 24);  // no FontSize: the size stays

  LanguageHelper::SetLanguageText(widget, "GetInGame_level", std::string("caller font"));
  EXPECT_EQ(widget.text, "Level");
  EXPECT_EQ(widget.font, "caller font");
}

TEST_F(LanguageHelperTest, FontSizeFallsBackFromPortugueseToGermanToEnglish) {
  struct Case {
    Language language;
    FontSize sizes;
    int expected;
  };
  // The sizes stand in the order English, Arabic, German, Portuguese, and 0 means not given.
  // Portuguese with {30, 20, 26, 0} skips its own 0 and takes the German 26; with {30, 20, 0, 0}
  // it goes on to the English 30. Thai and Chinese take no size from the list, so the widget keeps
  // its 24.
  const std::vector<Case> cases = {
      {Language::English, {30, 20, 26, 22}, 30},           {Language::German, {30, 20, 26, 22}, 26},
      {Language::German, {30, 20, 0, 22}, 30},             {Language::Portuguese, {30, 20, 26, 22}, 22},
      {Language::Portuguese, {30, 20, 26, 0}, 26},         {Language::Portuguese, {30, 20, 0, 0}, 30},
      {Language::Arabic, {30, 20, 26, 22}, 20},            {Language::Thai, {30, 20, 26, 22}, 24},
      {Language::ChineseSimplified, {30, 20, 26, 22}, 24},
  };
  for (const Case& c : cases) {
    LanguageHelper::SetCurrentLanguage(c.language);
    // A new widget per case, so that 24 means untouched and not left over from the case before.
    RecordedText widget;
    LanguageHelper::SetLanguageText(widget, "GetInGame_level", std::nullopt, c.sizes);
    EXPECT_EQ(widget.size, c.expected) << "language " << static_cast<int>(c.language);
  }
}

TEST_F(LanguageHelperTest, ThaiAlwaysUsesItsOwnFontAndChineseTakesTheCallers) {
  LanguageHelper::SetCurrentLanguage(Language::Thai);
  RecordedText thai;
  LanguageHelper::SetLanguageText(thai, "GetInGame_level", std::string("caller font"), FontSize{30, 30, 30, 30});
  EXPECT_EQ(thai.font, LanguageHelper::kThaiFont);
  EXPECT_EQ(thai.size, 24);

  LanguageHelper::SetCurrentLanguage(Language::ChineseSimplified);
  RecordedText chinese;
  // Without a caller's font Chinese uses its own; the second call shows that a given font replaces
  // it, unlike in Thai.
  LanguageHelper::SetLanguageText(chinese, "GetInGame_level");
  EXPECT_EQ(chinese.font, LanguageHelper::kChineseFont);
  LanguageHelper::SetLanguageText(chinese, "GetInGame_level", std::string("caller font"));
  EXPECT_EQ(chinese.font, "caller font");
}

TEST(LanguageFonts, EachLanguageHasAnInstalledFont) {
  // The language's numeric value is also the index into GameFonts, so both sides must keep the
  // same order.
  for (int i = 0; i < kLanguageCount; ++i) {
    EXPECT_EQ(LanguageHelper::FontFor(static_cast<Language>(i)), GameFonts::FontName(i));
    const std::filesystem::path file = GameFonts::FontFile(i);
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file << " (installed by scripts/deps.sh)";
  }
  EXPECT_STREQ(LanguageHelper::FontFor(Language::Portuguese), LanguageHelper::kLatinFont);
}

}  // namespace
}  // namespace bubble
