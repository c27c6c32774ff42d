// The font of each language: its name and file, and that the fonts it leads to hold every
// character of the language's sample line; the sample scene gives each line its font.

#include <SDL_ttf.h>

#include <string>

#include <gtest/gtest.h>

#include "core/texts/GameFonts.h"
#include "core/texts/LanguageSampleScene.h"
#include "engine/FontLibrary.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "engine/World.h"

namespace bubble {
namespace {

TEST(GameFonts, EachLanguageHasItsScriptsFont) {
  struct Case {
    int language;
    const char* name;
    const char* file;
  };
  for (const Case& c : {
           Case{0, "DejaVuSans", engine::FontLibrary::kDejaVuFile},          // English
           Case{1, "NotoSansArabic", engine::FontLibrary::kNotoArabicFile},  // Arabic
           Case{2, "DejaVuSans", engine::FontLibrary::kDejaVuFile},          // German
           Case{3, "DejaVuSans", engine::FontLibrary::kDejaVuFile},          // Portuguese
           Case{4, "NotoSansThai", engine::FontLibrary::kNotoThaiFile},      // Thai
           Case{5, "WenQuanYi", engine::FontLibrary::kWenQuanYiFile},        // ChineseSimplified
           Case{-1, "DejaVuSans", engine::FontLibrary::kDejaVuFile},         // unknown: Latin
           Case{6, "DejaVuSans", engine::FontLibrary::kDejaVuFile},
       }) {
    EXPECT_EQ(GameFonts::FontName(c.language), c.name) << c.language;
    EXPECT_STREQ(GameFonts::FontFile(c.language), c.file) << c.language;
  }
  for (int language = 0; language < GameFonts::kLanguageCount; ++language)
    EXPECT_TRUE(GameFonts::Installed(language)) << GameFonts::FontFile(language) << " (scripts/deps.sh installs it)";
}

// Every character of every sample is in the font the window draws its segment with: nothing
// shows as a missing-glyph box.
TEST(GameFonts, TheFontsHoldEveryCharacterOfTheSamples) {
  ASSERT_EQ(TTF_Init(), 0);
  for (int language = 0; language < GameFonts::kLanguageCount; ++language) {
    const std::string sample(LanguageSampleScene::Samples()[static_cast<std::size_t>(language)]);
    const std::string& name = GameFonts::FontName(language);
    bool usesOwnFile = false;
    for (const std::string& segment : engine::FontLibrary::Segments(sample)) {
      const std::string file = engine::FontLibrary::ResolveFile(name, segment);
      usesOwnFile |= file == GameFonts::FontFile(language);
      TTF_Font* font = TTF_OpenFont(file.c_str(), 24);
      ASSERT_NE(font, nullptr) << file;
      for (char32_t c : engine::Utf8::Decode(segment))
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)))
            << "U+" << std::hex << static_cast<unsigned>(c) << " of language " << language << " in " << file;
      TTF_CloseFont(font);
    }
    EXPECT_TRUE(usesOwnFile) << language;
  }
  TTF_Quit();
}

TEST(LanguageSampleScene, EachSampleUsesItsLanguagesFont) {
  engine::World world;
  LanguageSampleScene::Build(world);
  for (int language = 0; language < GameFonts::kLanguageCount; ++language) {
    engine::GameObject* line = world.Find("Canvas/Sample" + std::to_string(language));
    ASSERT_NE(line, nullptr) << language;
    auto* text = line->GetComponent<engine::Text>();
    EXPECT_EQ(text->font(), GameFonts::FontName(language));
    EXPECT_EQ(text->text(), LanguageSampleScene::Samples()[static_cast<std::size_t>(language)]);
  }
}

}  // namespace
}  // namespace bubble
