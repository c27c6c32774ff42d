#pragma once
// The real fonts of the window: opens TrueType fonts by name and size, measures and renders text
// with them. A font name is looked up as "Fonts/<name>" (.ttf, .otf) under the assets, then
// among the installed families (DejaVuSans, NotoSans, NotoSansArabic, NotoSansThai, WenQuanYi);
// empty means DejaVuSans. A text is cut into script segments: Arabic script uses Noto Sans
// Arabic, shaped right to left; Thai uses Noto Sans Thai, shaped; ideographs, kana and hangul use
// WenQuanYi Micro Hei; the rest the named font (DejaVuSans for the Arabic and Thai families,
// which carry no Latin letters). Spaces stay with the segment before them. A missing font file
// logs one error and its segment is skipped.
//
// Owns every font it opened; they close with it. Needs no window (TTF works on its own).

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/TextMeasurer.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary : public TextMeasurer {
 public:
  FontLibrary();
  ~FontLibrary() override;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool ok() const { return ok_; }
  float Width(std::string_view utf8, const std::string& font, float size) override;
  float LineHeight(const std::string& font, float size) override;
  /// White text on a transparent surface, owned by the caller (SDL_FreeSurface); null on failure.
  SDL_Surface* Render(const std::string& utf8, const std::string& font, float pixelSize);

  /// The installed font files (Debian's fonts-dejavu-core, fonts-noto-core, fonts-wqy-microhei).
  static constexpr const char* kDejaVuFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kNotoSansFile = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
  static constexpr const char* kNotoArabicFile = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";
  static constexpr const char* kNotoThaiFile = "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf";
  static constexpr const char* kWenQuanYiFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  /// The font file for a name and a segment of one script.
  static std::string ResolveFile(const std::string& name, std::string_view segment);
  /// The text cut into runs of one script, in reading order of the line.
  static std::vector<std::string> Segments(std::string_view utf8);
  /// The segments in drawing order, left to right. A line whose first letter is Arabic reads
  /// right to left: its first segment goes rightmost, the spaces after a non-Arabic word go
  /// before it, and a run of punctuation alone is reversed (Arabic segments are shaped right to
  /// left by their font).
  static std::vector<std::string> VisualSegments(std::string_view utf8);

 private:
  TTF_Font* Open(const std::string& file, int size);
  TTF_Font* FontFor(const std::string& name, std::string_view text, float size);

  bool ok_ = false;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::map<std::string, bool> missing_;
};

}  // namespace engine
