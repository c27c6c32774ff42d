// Script segments, their fonts and drawing order, and real text pictures from the installed fonts.

#include <SDL.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FontLibrary.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

TEST(FontLibrarySegments, EachScriptIsItsOwnSegmentAndSpacesStayBehind) {
  EXPECT_EQ(FontLibrary::Segments("ภาษาไทย: ยิง"), (Strings{"ภาษาไทย", ": ", "ยิง"}));
  EXPECT_EQ(FontLibrary::Segments("Go 泡泡 now"), (Strings{"Go ", "泡泡 ", "now"}));
  EXPECT_EQ(FontLibrary::Segments("مرحبا 3 مرة"), (Strings{"مرحبا ", "3 ", "مرة"}));
}

TEST(FontLibrarySegments, ARightToLeftLineIsDrawnFromItsLastSegment) {
  struct Case {
    const char* text;
    Strings drawn;
  };
  for (const Case& c : {
           Case{"العربية: فجّر!", {"!", "فجّر", " :", "العربية"}},
           Case{"مرحبا Bob مرة", {"مرة", " Bob", "مرحبا "}},
           Case{"3 فقاعات", {"فقاعات", " 3"}},                  // digits first, the first letter decides
           Case{"Level 3: فقاعات", {"Level 3: ", "فقاعات"}},  // a Latin line keeps its order
       })
    EXPECT_EQ(FontLibrary::VisualSegments(c.text), c.drawn) << c.text;
}

TEST(FontLibraryFiles, ScriptsPickTheirFontAndOtherTextTheNamedOne) {
  struct Case {
    const char* name;
    const char* segment;
    const char* file;
  };
  for (const Case& c : {
           Case{"", "Hello", FontLibrary::kDejaVuFile},
           Case{"DejaVuSans", "Olá", FontLibrary::kDejaVuFile},
           Case{"", "فقاعات", FontLibrary::kNotoArabicFile},
           Case{"", "ฟอง", FontLibrary::kNotoThaiFile},
           Case{"", "泡泡", FontLibrary::kWenQuanYiFile},
           Case{"WenQuanYi", "3", FontLibrary::kWenQuanYiFile},
           // The Arabic and Thai families have no Latin letters: Latin text in them uses DejaVu.
           Case{"NotoSansArabic", "Bob", FontLibrary::kDejaVuFile},
           Case{"NotoSansThai", "Bob", FontLibrary::kDejaVuFile},
       })
    EXPECT_EQ(FontLibrary::ResolveFile(c.name, c.segment), c.file) << c.name << " / " << c.segment;
}

TEST(FontLibraryRender, EveryScriptDrawsPixels) {
  FontLibrary fonts;
  ASSERT_TRUE(fonts.ok());
  for (const char* text : {"Bubbles", "فقاعات ملونة", "ฟองสบู่", "泡泡龙", "Blasen äöü"}) {
    SDL_Surface* s = fonts.Render(text, "", 32.f);
    ASSERT_NE(s, nullptr) << text;
    EXPECT_GT(s->w, 0) << text;
    // Some pixel is drawn (the glyphs are not all missing boxes or empty).
    bool inked = false;
    SDL_LockSurface(s);
    auto* px = static_cast<const Uint8*>(s->pixels);
    for (int y = 0; y < s->h && !inked; ++y)
      for (int x = 0; x < s->w && !inked; ++x) inked = px[y * s->pitch + x * 4 + 3] > 0;
    SDL_UnlockSurface(s);
    EXPECT_TRUE(inked) << text;
    EXPECT_NEAR(fonts.Width(text, "", 32.f), static_cast<float>(s->w), 1.f) << text;
    SDL_FreeSurface(s);
  }
}

}  // namespace
}  // namespace engine
