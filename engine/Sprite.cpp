/*
 * Decodes PNGs into RGBA surfaces and wraps rectangles of them as sprites. Load goes through the
 * shared resource cache to Decode, which finds the file, reads it and hands the pixels to Create;
 * a failure ends in a marked copy of the default picture. Surfaces are reference-counted, so
 * regions and copies share one decoded image.
 */
#include "engine/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {
std::uint64_t gNextId = 1;

std::shared_ptr<SDL_Surface> Own(SDL_Surface* s) { return std::shared_ptr<SDL_Surface>(s, SDL_FreeSurface); }

std::shared_ptr<SDL_Surface> ReadPng(const std::string& file) {
  static bool initialised = (IMG_Init(IMG_INIT_PNG), true);
  (void)initialised;
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (!raw) {
    Log::Error("Cannot decode ", file, ": ", IMG_GetError());
    return nullptr;
  }
  // Gives one pixel format whatever the PNG held; the raw surface is freed even when the
  // conversion fails.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return rgba ? Own(rgba) : nullptr;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<SDL_Surface> pixels, Rect pixelRect, std::string name) {
  auto s = std::make_shared<Sprite>();
  s->id_ = gNextId++;
  s->name_ = std::move(name);
  s->pixels_ = std::move(pixels);
  s->rect_ = pixelRect;
  return s;
}

std::shared_ptr<Sprite> Sprite::Region(const std::shared_ptr<Sprite>& atlas, Rect rect, std::string name) {
  if (!atlas || !atlas->pixels_ || rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
      rect.x + rect.width > atlas->rect_.width || rect.y + rect.height > atlas->rect_.height)
    return nullptr;
  // Offsets add up, so a region of a region works: (10, 5) inside a rectangle at (100, 50) starts
  // at (110, 55). The scale carries over; the pivot starts at the centre again.
  auto s = Create(atlas->pixels_, {atlas->rect_.x + rect.x, atlas->rect_.y + rect.y, rect.width, rect.height}, std::move(name));
  s->pixelsPerUnit_ = atlas->pixelsPerUnit_;
  return s;
}

std::shared_ptr<Sprite> Sprite::White() {
  static std::shared_ptr<Sprite> white = [] {
    constexpr int kSide = 4;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    // If the surface could not be made, the sprite is still non-null but has no pixels.
    return Create(Own(s), {0, 0, kSide, kSide}, "white");
  }();
  return white;
}

bool Sprite::Exists(std::string_view path) { return Resources::Shared().Resolve(path, {".png"}).has_value(); }

std::shared_ptr<Sprite> Sprite::Decode(std::string_view path) {
  auto file = Resources::Shared().Resolve(path, {".png"});
  if (!file) return nullptr;
  auto pixels = ReadPng(file->string());
  if (!pixels) return nullptr;
  return Create(pixels, {0, 0, static_cast<float>(pixels->w), static_cast<float>(pixels->h)}, std::string(path));
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
  return Resources::Shared().LoadCached<Sprite>("sprite", path, [path]() -> std::shared_ptr<Sprite> {
    if (auto s = Decode(path)) return s;
    Log::Warning("Missing sprite ", path, ", drawing ", kDefaultPath);
    std::shared_ptr<Sprite> stand;
    // The default path must not ask for itself while it is being loaded, so it falls straight to
    // White.
    if (path != kDefaultPath) stand = Resources::Shared().LoadCached<Sprite>("sprite", kDefaultPath, [] {
      auto d = Decode(kDefaultPath);
      return d ? d : White();
    });
    if (!stand) stand = White();
    // A stand-in of its own, so that code asking a sprite whether it is the real one can tell.
    auto copy = std::make_shared<Sprite>(*stand);
    // Marking the copy leaves the shared default or white sprite untouched; the copy keeps that
    // sprite's id and pixels.
    copy->fallback_ = true;
    copy->name_ = std::string(path);
    return copy;
  });
}

}  // namespace engine
