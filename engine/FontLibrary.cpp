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
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kNotoSans = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr const char* kNotoArabic = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";
constexpr const char* kWenQuanYi = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kMaxFontPixels = 512;  // larger texts are drawn scaled up from this size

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
  if (Utf8::HasWide(text)) return kWenQuanYi;
  if (!name.empty()) {
    if (auto file = Resources::Shared().Resolve("Fonts/" + name, {".ttf", ".otf"})) return file->string();
    if (name == "NotoSans") return kNotoSans;
    if (name == "WenQuanYi") return kWenQuanYi;
  }
  return kDejaVu;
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
  }
  fonts_[key] = font;
  return font;
}

TTF_Font* FontLibrary::FontFor(const std::string& name, std::string_view text, float size) {
  return Open(ResolveFile(name, text), Pixels(size));
}

std::vector<std::string> FontLibrary::Segments(std::string_view text) {
  enum class Script { Other, Arabic, Wide };
  auto scriptOf = [](char32_t c) { return Utf8::IsArabic(c) ? Script::Arabic : Utf8::IsWide(c) ? Script::Wide : Script::Other; };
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
  for (const std::string& seg : Segments(utf8)) {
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
