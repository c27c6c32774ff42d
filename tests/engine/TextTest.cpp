/*
 * Checks how text is measured, wrapped, split into coloured runs and decoded from UTF-8. The label
 * tests use a fixed measurer whose widths follow from the characters and the font size, so the
 * expected sizes can be worked out by hand. One of them swaps in a measurer that counts its calls,
 * to show that a layout is reused until something it depends on changes. The parsing and decoding
 * tests need no world, and the last test measures with real fonts and is skipped where they are
 * not installed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "UiFixture.h"
#include "engine/FixedTextMeasurer.h"
#include "engine/FontLibrary.h"
#include "engine/RenderBackend.h"
#include "engine/RichText.h"
#include "engine/Text.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

using testing::UiFixture;

class TextMeasuring : public ::testing::Test, public UiFixture {
 protected:
  // Each call makes a canvas of its own, so several texts in one test do not share a parent. The
  // default width of 1000 is far more than the measured cases need, which keeps them from
  // wrapping.
  Text* Make(const std::string& value, Vec2 size = {1000, 100}) {
    Canvas* canvas = UiFactory::CreateCanvas(world, "Canvas");
    return UiFactory::CreateText(canvas->gameObject(), "Text", value, 40, size);
  }
};

TEST_F(TextMeasuring, PreferredSizeFromTheFixedMeasurer) {
  struct Case {
    const char* text;
    float width, height;
  };
  // Size 40: narrow characters 20 wide, wide ones 40, lines 48 high.
  const Case cases[] = {
      {"abcd", 80, 48},
      {"泡泡", 80, 48},
      {"<color=#FF0000>ab</color>cd", 80, 48},
      {"ab\nabcdef", 120, 96},
      {"", 0, 48},
  };
  // The width is that of the widest line and the height counts lines: "ab" over "abcdef" gives 6 *
  // 20 = 120 and 2 * 48 = 96. Tags take no room, and an empty text is still one line high.
  for (const auto& c : cases) {
    Text* t = Make(c.text);
    EXPECT_FLOAT_EQ(t->preferredWidth(), c.width) << c.text;
    EXPECT_FLOAT_EQ(t->preferredHeight(), c.height) << c.text;
  }
}

// Layouts are kept between frames; each change of what they depend on is measured again.
TEST_F(TextMeasuring, MeasuredOncePerChangeAndAlwaysCurrent) {
  struct Counting : FixedTextMeasurer {
    int calls = 0;
    // Only width queries are counted; the other measurements pass through uncounted.
    float Width(std::string_view utf8, const std::string& font, float size) override {
      ++calls;
      return FixedTextMeasurer::Width(utf8, font, size);
    }
  } counting;
  TextMeasurer::SetCurrent(&counting);
  Text* t = Make("Score 100", {150, 100});
  StepFrames(1);
  const int first = counting.calls;
  StepFrames(5);
  EXPECT_EQ(counting.calls, first) << "drawing a text that did not change measures nothing";

  struct Change {
    const char* what;
    void (*apply)(Text*);
    float width, height;  // preferred, after the change (size 40: 20 per character, 48 a line)
  };
  // The changes add up, so their order matters. "Score 2000" is 10 * 20 = 200 wide and wraps in
  // 150 to two lines, 96 high. At size 20 it is 100 wide and fits on one line of 24. In a
  // rectangle of 50, "Score" and "2000" take a line each, 48 in all.
  const Change changes[] = {
      {"text", [](Text* x) { x->SetText("Score 2000"); }, 200, 96},
      {"size", [](Text* x) { x->SetFontSize(20); }, 100, 24},
      {"font", [](Text* x) { x->SetFont("Other"); }, 100, 24},
      {"wrapping off", [](Text* x) { x->SetHorizontalOverflow(Text::Overflow::Overflow); }, 100, 24},
      {"rectangle narrowed", [](Text* x) {
         x->SetHorizontalOverflow(Text::Overflow::Wrap);
         x->rectTransform()->SetSizeDelta({50, 100});
       }, 100, 48},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.apply(t);
    // Read before the next frame, so a change must show at once and not only after drawing.
    EXPECT_FLOAT_EQ(t->preferredWidth(), c.width);
    EXPECT_FLOAT_EQ(t->preferredHeight(), c.height);
    StepFrames(1);
    const int measured = counting.calls;
    StepFrames(3);
    EXPECT_EQ(counting.calls, measured);
  }
  // The counting measurer is a local object, so the shared pointer must leave it before the test
  // returns.
  TextMeasurer::SetCurrent(&stage.backend().measurer());
}

TEST_F(TextMeasuring, WrapsAtSpacesAndBetweenWideCharacters) {
  // Eleven characters need 220, but "aaa bbb" takes 7 * 20 = 140 and fits in 150.
  Text* t = Make("aaa bbb ccc", {150, 100});
  auto lines = t->Layout(150);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].runs[0].text, "aaa bbb ");
  EXPECT_FLOAT_EQ(lines[0].width, 140.f) << "the trailing space does not count";
  EXPECT_FLOAT_EQ(t->preferredHeight(), 96.f);
  EXPECT_FLOAT_EQ(t->preferredWidth(), 220.f) << "the preferred width does not wrap";
  EXPECT_EQ(Make("泡泡泡泡", {100, 50})->Layout(100).size(), 2u);
  EXPECT_EQ(Make("unbreakable", {50, 50})->Layout(50).size(), 1u) << "a word longer than the line stays whole";
  t->SetHorizontalOverflow(Text::Overflow::Overflow);
  EXPECT_FLOAT_EQ(t->preferredHeight(), 48.f);
}

TEST(RichTextParsing, ColourTagsNestAndOtherMarkupStaysOrGoes) {
  struct Case {
    const char* text;
    std::vector<std::string> runs;
  };
  // Bold, italic and size tags vanish without splitting the run, since the colour stays the same.
  // A colour that cannot be read, or a closing tag with nothing open, stays as plain text.
  const Case cases[] = {
      {"<color=#FF0000>red</color> plain", {"red", " plain"}},
      {"<color=red>a<color=#00FF0080>b</color>c</color>", {"a", "b", "c"}},
      {"<b>bold</b> <i>it</i> <size=30>big</size>", {"bold it big"}},
      {"a < b > c", {"a < b > c"}},
      {"<color=#GG0000>x</color>", {"<color=#GG0000>x</color>"}},
      {"</color>stray", {"</color>stray"}},
      {"<color=#0000FF>unclosed", {"unclosed"}},
  };
  for (const auto& c : cases) {
    auto runs = RichText::Parse(c.text, Color::White());
    std::vector<std::string> texts;
    for (auto& r : runs) texts.push_back(r.text);
    EXPECT_EQ(texts, c.runs) << c.text;
  }
  // Closing the inner tag returns to the enclosing red. The alpha byte comes last here: 0x80 is
  // 128.
  auto runs = RichText::Parse("<color=red>a<color=#00FF0080>b</color>c</color>", Color::White());
  EXPECT_EQ(runs[0].color, (Color{1, 0, 0, 1}));
  EXPECT_NEAR(runs[1].color.a, 128.f / 255.f, 1e-6f);
  EXPECT_EQ(runs[2].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(RichText::Strip("<color=#112233>hi</color>!"), "hi!");
}

TEST(Utf8Decoding, MalformedBytesNeverReadPastTheEnd) {
  EXPECT_EQ(Utf8::CodePointCount("泡泡"), 2u);
  // The first two bytes of a three-byte character: each becomes its own replacement character.
  EXPECT_EQ(Utf8::Decode("\xE6\xB3"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));
  // The literal is split because b is a hex digit and would otherwise become part of the escape.
  EXPECT_EQ(Utf8::Decode("a\xFF" "b"), (std::vector<char32_t>{'a', 0xFFFD, 'b'}));
  EXPECT_TRUE(Utf8::HasArabic("فقاعة"));
  EXPECT_TRUE(Utf8::HasWide("x泡"));
}

TEST(RealFonts, MeasureWithTheInstalledFonts) {
  if (!std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) GTEST_SKIP() << "fonts not installed";
  FontLibrary fonts;
  ASSERT_TRUE(fonts.ok());
  float wide = fonts.Width("WWWW", "", 40), narrow = fonts.Width("iiii", "", 40);
  EXPECT_GT(wide, narrow * 2) << "proportional glyphs";
  EXPECT_NEAR(fonts.Width("WWWW", "", 80), wide * 2, wide * 0.1f) << "widths scale with the size";
  EXPECT_GT(fonts.LineHeight("", 40), 40.f);
  EXPECT_GT(fonts.Width("فقاعة", "", 40), 0.f) << "Arabic has a font";
  EXPECT_GT(fonts.Width("泡泡", "", 40), 60.f) << "ideographs have a font";
  // A segment ends where the script changes, and a space stays with the text before it.
  EXPECT_THAT(FontLibrary::Segments("ab 泡泡 فق"), ::testing::ElementsAre("ab ", "泡泡 ", "فق"));
}

}  // namespace
}  // namespace engine
