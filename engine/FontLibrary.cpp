#include "engine/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Utf8.h"

namespace engine {
namespace {
constexpr const char* kDejaVu = FontLibrary::kDejaVuFile;
constexpr const char* kNotoSans = FontLibrary::kNotoSansFile;
constexpr const char* kNotoArabic = FontLibrary::kNotoArabicFile;
constexpr const char* kNotoThai = FontLibrary::kNotoThaiFile;
constexpr const char* kWenQuanYi = FontLibrary::kWenQuanYiFile;
constexpr int kMaxFontPixels = 512;  // larger texts are drawn scaled up from this size

// Whether the first letter of the text (digits, spaces and punctuation are no letters) is Arabic.
bool StartsRightToLeft(const std::vector<std::string>& segments) {
  for (const std::string& seg : segments)
    for (std::size_t pos = 0; pos < seg.size();) {
      char32_t c = Utf8::Next(seg, pos);
      if (Utf8::IsArabic(c)) return true;
      bool asciiLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
      if (asciiLetter || c >= 0xC0) return false;
    }
  return false;
}

// Puts the segments of a right-to-left line in drawing order, so that digits and punctuation
// between Arabic words land where a reader expects them.
void ToRightToLeft(std::vector<std::string>& segments) {
  std::reverse(segments.begin(), segments.end());
  for (std::string& seg : segments) {
    if (Utf8::HasArabic(seg)) continue;
    std::vector<char32_t> cps = Utf8::Decode(seg);
    bool hasWord = std::any_of(cps.begin(), cps.end(), [](char32_t c) {
      return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0;
    });
    if (hasWord) {
      auto firstTrailing = std::find_if(cps.rbegin(), cps.rend(), [](char32_t c) { return c != ' '; }).base();
      std::rotate(cps.begin(), firstTrailing, cps.end());
    } else {
      std::reverse(cps.begin(), cps.end());
    }
    seg = Utf8::Encode(cps);
  }
}

int Pixels(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, kMaxFontPixels); }
}  // namespace

FontLibrary::FontLibrary() {
  ok_ = TTF_Init() == 0;  // counted: every library pairs its own init and quit
  if (!ok_) Log::Error("Cannot start the font library: ", TTF_GetError());
}

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  if (ok_) TTF_Quit();
}

std::string FontLibrary::ResolveFile(const std::string& name, std::string_view text) {
  if (Utf8::HasArabic(text)) return kNotoArabic;
  if (Utf8::HasThai(text)) return kNotoThai;
  if (Utf8::HasWide(text)) return kWenQuanYi;
  if (!name.empty()) {
    if (auto file = Resources::Shared().Resolve("Fonts/" + name, {".ttf", ".otf"})) return file->string();
    if (name == "NotoSans") return kNotoSans;
    if (name == "WenQuanYi") return kWenQuanYi;
  }
  return kDejaVu;  // also for NotoSansArabic and NotoSansThai: their Latin comes from here
}

TTF_Font* FontLibrary::Open(const std::string& file, int size) {
  auto key = std::make_pair(file, size);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  if (!ok_ || missing_.contains(file)) return nullptr;
  TTF_Font* font = TTF_OpenFont(file.c_str(), size);
  if (!font) {
    Log::Error("Cannot open font ", file, ": ", TTF_GetError());
    missing_[file] = true;
    return nullptr;
  }
  if (file == kNotoArabic) {
    // Shaping needs the script and direction; fonts built without HarfBuzz ignore them.
    TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
    TTF_SetFontScriptName(font, "Arab");
  } else if (file == kNotoThai) {
    // Vowel signs and tone marks stack on their consonant only when shaped as Thai.
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, "Thai");
  }
  fonts_[key] = font;
  return font;
}

TTF_Font* FontLibrary::FontFor(const std::string& name, std::string_view text, float size) {
  return Open(ResolveFile(name, text), Pixels(size));
}

std::vector<std::string> FontLibrary::Segments(std::string_view text) {
  enum class Script { Other, Arabic, Thai, Wide };
  auto scriptOf = [](char32_t c) {
    if (Utf8::IsArabic(c)) return Script::Arabic;
    if (Utf8::IsThai(c)) return Script::Thai;
    return Utf8::IsWide(c) ? Script::Wide : Script::Other;
  };
  std::vector<std::string> out;
  Script current = Script::Other;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t start = pos;
    char32_t c = Utf8::Next(text, pos);
    Script s = scriptOf(c);
    if (out.empty() || (c != ' ' && s != current)) {
      out.emplace_back();
      current = s;
    }
    out.back().append(text.substr(start, pos - start));
  }
  return out;
}

std::vector<std::string> FontLibrary::VisualSegments(std::string_view utf8) {
  std::vector<std::string> segments = Segments(utf8);
  if (StartsRightToLeft(segments)) ToRightToLeft(segments);
  return segments;
}

float FontLibrary::Width(std::string_view utf8, const std::string& font, float size) {
  float total = 0.f;
  for (const std::string& seg : Segments(utf8)) {
    TTF_Font* f = FontFor(font, seg, size);
    int w = 0, h = 0;
    if (f && TTF_SizeUTF8(f, seg.c_str(), &w, &h) == 0) total += static_cast<float>(w);
  }
  return total * size / static_cast<float>(Pixels(size));
}

float FontLibrary::LineHeight(const std::string& font, float size) {
  TTF_Font* f = FontFor(font, {}, size);
  if (!f) return size * 1.2f;
  return static_cast<float>(TTF_FontLineSkip(f)) * size / static_cast<float>(Pixels(size));
}

SDL_Surface* FontLibrary::Render(const std::string& utf8, const std::string& font, float pixelSize) {
  // The picture is one line box of the named font (its line skip high), so that it fills the
  // quad the layout measured; other scripts' segments sit on the same baseline.
  TTF_Font* base = FontFor(font, {}, pixelSize);
  if (!base) return nullptr;
  int height = TTF_FontLineSkip(base), baseline = TTF_FontAscent(base);
  struct Part {
    SDL_Surface* surface;
    int ascent;
  };
  std::vector<Part> parts;
  int width = 0;
  for (const std::string& seg : VisualSegments(utf8)) {
    TTF_Font* f = FontFor(font, seg, pixelSize);
    if (!f) continue;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, seg.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) {
      Log::Error("Cannot render text: ", TTF_GetError());
      continue;
    }
    parts.push_back({s, TTF_FontAscent(f)});
    width += s->w;
  }
  SDL_Surface* out = width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
  int x = 0;
  for (Part& p : parts) {
    if (out) {
      SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
      SDL_Rect dst{x, baseline - p.ascent, p.surface->w, p.surface->h};
      SDL_BlitSurface(p.surface, nullptr, out, &dst);
    }
    x += p.surface->w;
    SDL_FreeSurface(p.surface);
  }
  return out;
}

}  // namespace engine
