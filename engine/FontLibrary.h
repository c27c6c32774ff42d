#pragma once
// The real fonts of the window: opens TrueType fonts by name and size, measures and renders text
// with them. A font name is looked up as "Fonts/<name>" (.ttf, .otf) under the assets, then
// among the installed families (DejaVuSans, NotoSans, WenQuanYi); empty means DejaVuSans.
// A text is cut into script segments: Arabic script uses Noto Sans Arabic, shaped right to left;
// ideographs, kana and hangul use WenQuanYi Micro Hei; the rest the named font. Spaces stay
// with the segment before them. A missing font file logs one error and its segment is skipped.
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

  /// The font file for a name and a segment of one script.
  static std::string ResolveFile(const std::string& name, std::string_view segment);
  /// The text cut into runs of one script, in reading order of the line.
  static std::vector<std::string> Segments(std::string_view utf8);

 private:
  TTF_Font* Open(const std::string& file, int size);
  TTF_Font* FontFor(const std::string& name, std::string_view text, float size);

  bool ok_ = false;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::map<std::string, bool> missing_;
};

}  // namespace engine
