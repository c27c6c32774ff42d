#include "engine/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {
namespace {
constexpr std::uint64_t kUnusedFrames = 300;  // textures idle this long are dropped (5 s at 60 fps)

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

SDL_Surface* GreyCopy(SDL_Surface* src) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
  if (!s) return nullptr;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      Uint8* p = row + x * 4;
      auto l = static_cast<Uint8>(std::lround(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]));
      p[0] = p[1] = p[2] = l;
    }
  }
  SDL_UnlockSurface(s);
  return s;
}

std::optional<KeyCode> KeyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_a: return KeyCode::A;
    default: return std::nullopt;
  }
}
}  // namespace

SdlBackend::SdlBackend(Options options) : options_(std::move(options)) {
  if (options_.software) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  if (options_.offscreen) {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (target_) renderer_ = SDL_CreateSoftwareRenderer(target_);
    if (!renderer_) Log::Error("Cannot make the offscreen target: ", SDL_GetError());
  } else {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      Log::Error("Cannot start video: ", SDL_GetError());
      return;
    }
    videoStarted_ = true;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window_) {
      Log::Error("Cannot open the window: ", SDL_GetError());
      return;
    }
    Uint32 flags = options_.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (options_.vsync && !options_.software) flags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) Log::Error("Cannot make a renderer: ", SDL_GetError());
  }
  if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlBackend::~SdlBackend() {
  for (auto* cache : {&sprites_, &greySprites_})
    for (auto& [id, t] : *cache) SDL_DestroyTexture(t.texture);
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (target_) SDL_FreeSurface(target_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

namespace {
// The whole drawing surface in pixels.
std::pair<int, int> SurfaceSize(SDL_Renderer* renderer, int width, int height) {
  if (renderer) SDL_GetRendererOutputSize(renderer, &width, &height);
  return {width, height};
}
}  // namespace

SDL_Rect SdlBackend::Viewport() const {
  auto [w, h] = SurfaceSize(renderer_, options_.width, options_.height);
  SDL_Rect r{0, 0, w, h};
  if (options_.aspectWidth <= 0 || options_.aspectHeight <= 0 || w <= 0 || h <= 0) return r;
  // Wider than the shape: bars at the sides; taller: bars above and below.
  const long long aw = options_.aspectWidth, ah = options_.aspectHeight;
  if (static_cast<long long>(w) * ah > static_cast<long long>(h) * aw) {
    r.w = std::max(1, static_cast<int>(std::lround(static_cast<double>(h) * static_cast<double>(aw) / static_cast<double>(ah))));
    r.x = (w - r.w) / 2;
  } else {
    r.h = std::max(1, static_cast<int>(std::lround(static_cast<double>(w) * static_cast<double>(ah) / static_cast<double>(aw))));
    r.y = (h - r.h) / 2;
  }
  return r;
}

std::pair<int, int> SdlBackend::OutputSize() const {
  SDL_Rect r = Viewport();
  return {r.w, r.h};
}

void SdlBackend::SetWindowSize(int width, int height) {
  if (window_) SDL_SetWindowSize(window_, width, height);
}

int SdlBackend::FingerId(std::int64_t sdlFinger) {
  auto it = fingers_.find(sdlFinger);
  if (it != fingers_.end()) return it->second;
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& kv) { return kv.second == id; })) ++id;
  fingers_[sdlFinger] = id;
  return id;
}

bool SdlBackend::PumpEvents() {
  if (!window_) return true;
  // Plain variables rather than structured bindings: the lambdas below capture them.
  const auto [surfaceW, surfaceH] = SurfaceSize(renderer_, options_.width, options_.height);
  const int outW = surfaceW, outH = surfaceH;
  const SDL_Rect view = Viewport();
  int winW = 1, winH = 1;
  SDL_GetWindowSize(window_, &winW, &winH);
  // Surface pixels (top-left origin) to the game's screen: bottom-left of the drawing rectangle.
  auto fromSurface = [&](float x, float y) {
    return Vec2{x - static_cast<float>(view.x), static_cast<float>(view.y + view.h) - y};
  };
  auto fromWindow = [&](float x, float y) {
    return fromSurface(x * static_cast<float>(outW) / static_cast<float>(std::max(1, winW)),
                       y * static_cast<float>(outH) / static_cast<float>(std::max(1, winH)));
  };
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          Input::InjectPointerDown(fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), Input::kMousePointer);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          Input::InjectPointerUp(fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), Input::kMousePointer);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          Input::InjectPointerMove(fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), Input::kMousePointer);
        break;
      case SDL_MOUSEWHEEL:
        if (e.wheel.which != SDL_TOUCH_MOUSEID) {
          const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
          Input::InjectScroll(fromWindow(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)),
                              Vec2{e.wheel.preciseX, e.wheel.preciseY} * flip, Input::kMousePointer);
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        Vec2 p = fromSurface(e.tfinger.x * static_cast<float>(outW), e.tfinger.y * static_cast<float>(outH));
        int id = FingerId(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) Input::InjectPointerDown(p, id);
        else if (e.type == SDL_FINGERMOTION) Input::InjectPointerMove(p, id);
        else {
          Input::InjectPointerUp(p, id);
          fingers_.erase(e.tfinger.fingerId);
        }
        break;
      }
      case SDL_KEYDOWN:
        if (auto k = KeyOf(e.key.keysym.sym); k && !e.key.repeat) Input::InjectKeyDown(*k);
        break;
      case SDL_KEYUP:
        if (auto k = KeyOf(e.key.keysym.sym)) Input::InjectKeyUp(*k);
        break;
      case SDL_TEXTINPUT:
        Input::InjectText(e.text.text);
        break;
      default:
        break;
    }
  }
  return open;
}

SDL_Texture* SdlBackend::SpriteTexture(const DrawCommand& c, int& w, int& h) {
  const Sprite& s = *c.sprite;
  auto& cache = c.grey ? greySprites_ : sprites_;
  auto it = cache.find(s.id());
  if (it == cache.end()) {
    SDL_Surface* pixels = s.surface();
    if (!pixels) return nullptr;
    SDL_Surface* grey = c.grey ? GreyCopy(pixels) : nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, grey ? grey : pixels);
    if (grey) SDL_FreeSurface(grey);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    it = cache.emplace(s.id(), CachedTexture{t, pixels->w, pixels->h, frame_}).first;
  }
  it->second.lastUsed = frame_;
  w = it->second.width;
  h = it->second.height;
  return it->second.texture;
}

SDL_Texture* SdlBackend::TextTexture(const DrawCommand& c, int& w, int& h) {
  int px = std::max(1, static_cast<int>(std::lround(c.fontPixels)));
  std::string key = c.font + '\x1f' + std::to_string(px) + '\x1f' + c.text;
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    SDL_Surface* s = fonts_.Render(c.text, c.font, static_cast<float>(px));
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    int sw = s->w, sh = s->h;
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    it = texts_.emplace(key, CachedTexture{t, sw, sh, frame_}).first;
  }
  it->second.lastUsed = frame_;
  w = it->second.width;
  h = it->second.height;
  return it->second.texture;
}

void SdlBackend::DrawOne(const DrawCommand& c) {
  auto [outW, outH] = OutputSize();
  // Nothing of it on the surface: not drawn.
  float minX = c.corners[0].x, maxX = minX, minY = c.corners[0].y, maxY = minY;
  for (const Vec2& p : c.corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  if (maxX < 0.f || maxY < 0.f || minX > static_cast<float>(outW) || minY > static_cast<float>(outH)) return;
  if (c.clipped) {
    SDL_Rect r{static_cast<int>(std::floor(c.clip.x)), static_cast<int>(std::floor(outH - (c.clip.y + c.clip.height))),
               static_cast<int>(std::ceil(c.clip.width)), static_cast<int>(std::ceil(c.clip.height))};
    if (r.w <= 0 || r.h <= 0) return;
    SDL_RenderSetClipRect(renderer_, &r);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  SDL_Texture* texture = nullptr;
  float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;  // texture coordinates, v down
  int tw = 1, th = 1;
  if (c.kind == DrawCommand::Kind::Text) {
    texture = TextTexture(c, tw, th);
    if (!texture) return;
  } else if (c.sprite) {
    texture = SpriteTexture(c, tw, th);
    if (!texture) return;
    Rect r = c.sprite->rect();
    u0 = (r.x + c.uv.x * r.width) / static_cast<float>(tw);
    u1 = (r.x + (c.uv.x + c.uv.width) * r.width) / static_cast<float>(tw);
    vBottom = (r.y + (1.f - c.uv.y) * r.height) / static_cast<float>(th);
    vTop = (r.y + (1.f - (c.uv.y + c.uv.height)) * r.height) / static_cast<float>(th);
  }
  SDL_Color col{Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), Byte(c.color.a)};
  if (col.a == 0) return;
  // An unrotated, unmirrored textured quad is a plain copy of part of its texture: the software
  // renderer's triangle path reads past the pixels of tall textures (a section of the map).
  const std::array<Vec2, 4>& corners = c.corners;
  const bool upright = corners[0].x == corners[1].x && corners[2].x == corners[3].x && corners[1].y == corners[2].y &&
                       corners[0].y == corners[3].y && corners[0].x < corners[3].x && corners[0].y < corners[1].y;
  if (texture && upright) {
    const SDL_FRect src{u0 * static_cast<float>(tw), vTop * static_cast<float>(th), (u1 - u0) * static_cast<float>(tw),
                        (vBottom - vTop) * static_cast<float>(th)};
    const SDL_Rect srcRect{static_cast<int>(std::floor(src.x + 0.5f)), static_cast<int>(std::floor(src.y + 0.5f)),
                           std::max(1, static_cast<int>(std::floor(src.w + 0.5f))),
                           std::max(1, static_cast<int>(std::floor(src.h + 0.5f)))};
    const SDL_FRect dst{corners[0].x, static_cast<float>(outH) - corners[1].y, corners[3].x - corners[0].x,
                        corners[1].y - corners[0].y};
    SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(texture, col.a);
    SDL_RenderCopyF(renderer_, texture, &srcRect, &dst);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return;
  }
  const float uvs[4][2] = {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 p = c.corners[static_cast<std::size_t>(i)];
    v[i].position = SDL_FPoint{p.x, static_cast<float>(outH) - p.y};
    v[i].color = col;
    v[i].tex_coord = SDL_FPoint{uvs[i][0], uvs[i][1]};
  }
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

void SdlBackend::Draw(const DrawList& frame) {
  if (!renderer_) return;
  ++frame_;
  Color bg = frame.background();
  // The bars are black; clearing ignores the drawing rectangle, filling keeps to it.
  SDL_Rect view = Viewport();
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderSetViewport(renderer_, &view);
  SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
  SDL_RenderFillRect(renderer_, nullptr);
  for (const DrawCommand& c : frame.commands()) DrawOne(c);
  SDL_RenderSetClipRect(renderer_, nullptr);
  Sweep();
}

void SdlBackend::Sweep() {
  auto old = [&](const CachedTexture& t) { return frame_ - t.lastUsed > kUnusedFrames; };
  for (auto* cache : {&sprites_, &greySprites_})
    for (auto it = cache->begin(); it != cache->end();)
      if (old(it->second)) {
        SDL_DestroyTexture(it->second.texture);
        it = cache->erase(it);
      } else {
        ++it;
      }
  for (auto it = texts_.begin(); it != texts_.end();)
    if (old(it->second)) {
      SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
}

void SdlBackend::Present() {
  if (renderer_ && window_) SDL_RenderPresent(renderer_);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
  if (!renderer_) return false;
  // The whole surface, bars included.
  auto [w, h] = SurfaceSize(renderer_, options_.width, options_.height);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) return false;
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  SDL_RenderSetViewport(renderer_, nullptr);
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
  SDL_RenderSetViewport(renderer_, &view);
  // A window's back buffer may carry no alpha; the picture is opaque.
  for (int y = 0; ok && y < h; ++y) {
    auto* row = static_cast<Uint8*>(shot->pixels) + y * shot->pitch;
    for (int x = 0; x < w; ++x) row[x * 4 + 3] = 255;
  }
  ok = ok && IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) Log::Error("Cannot write screenshot ", path, ": ", SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
