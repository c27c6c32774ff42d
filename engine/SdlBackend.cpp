/*
 * Draws a frame's commands through an SDL2 renderer, into a window or an offscreen surface, and
 * turns the window's events into Input calls. Draw clears the surface and passes the commands to
 * AddQuad, which finds or makes a texture and gathers vertices until the batch key changes; Flush
 * then sends them to the renderer. Textures are cached per sprite and per text and stamped with
 * frame_ at each lookup, and Sweep drops the stale ones after the frame's last Flush. Positions in
 * commands and in Input count upwards from the bottom of the drawing rectangle, SDL's downwards
 * from the top.
 */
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
// SDL's software renderer (2.26) works out a textured triangle's texture coordinates in 32-bit
// integers: a texture coordinate times the triangle's screen area beyond about 2^29 overflows and
// reads outside the texture (a 1080 x 1440 picture drawn at 540 x 720 pixels is enough). Such a
// quad goes in pieces, each small enough on the screen; this is the most a piece may reach.
constexpr double kSoftwarePieceLimit = 134217728.0;  // 2^27: four times below the overflow
constexpr int kMostPieces = 32;                      // per side
constexpr int kAtlasSize = 2048;              // pixels a side of an atlas page
constexpr int kAtlasMaxSprite = 256;          // larger sprites keep a texture of their own

// Rounds to the nearest step, so 0.5 gives 128. An alpha that rounds to 0 makes AddQuad skip the
// quad, and one that rounds to 255 counts as opaque.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Returns a new surface that the caller frees, or null when the conversion fails; the source is
// left as it was. The three weights add up to 1, so white stays 255, while pure red (255, 0, 0)
// becomes 76. Alpha is kept.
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

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// What the pixels (of `rect`, or of the whole surface) allow: drawing without blending (every
// pixel at full alpha, no colour key), and standing for a plain colour (every pixel opaque
// white, so a quad of it shows just its tint).
struct PixelTraits {
  bool opaque = false;
  bool white = false;
};

PixelTraits Inspect(SDL_Surface* src, const SDL_Rect* rect) {
  if (SDL_HasColorKey(src)) return {};
  SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
  if (!s) return {};
  const SDL_Rect area = rect ? *rect : SDL_Rect{0, 0, s->w, s->h};
  // Both traits start true and are disproved pixel by pixel. The scan ends at the first pixel that
  // is not fully opaque, because that settles both: white is combined with opaque after the loop.
  PixelTraits traits{true, true};
  SDL_LockSurface(s);
  for (int y = area.y; y < area.y + area.h && traits.opaque; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = area.x; x < area.x + area.w && traits.opaque; ++x) {
      const Uint8* p = row + x * 4;
      traits.opaque = p[3] == 255;
      traits.white = traits.white && p[0] == 255 && p[1] == 255 && p[2] == 255;
    }
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  traits.white = traits.white && traits.opaque;
  return traits;
}

// Keys without an entry give nullopt, and PumpEvents then ignores the event. Android's Back button
// arrives as Escape.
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

// A failure is logged and leaves renderer_ null, which is what ok() reports. The object still
// counts as constructed, so the destructor frees whatever was made before the failure.
SdlBackend::SdlBackend(Options options) : options_(std::move(options)) {
  // The hint outlives this backend: set or cleared for each, so one choice never leaks into the next.
  if (options_.software) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  else SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  // The software renderer's picture goes to the window as it is (X11's shared memory), not through
  // an OpenGL texture: under Xvfb that OpenGL is itself software, and its threads cost more CPU
  // than the copy.
  if (options_.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  else SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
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
    // The second try asks for neither acceleration nor vsync. softwareRenderer_ is therefore read
    // from the renderer that was really made, further down, and not from the options.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) Log::Error("Cannot make a renderer: ", SDL_GetError());
  }
  if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Also the fallback when no accelerated renderer opens, and the offscreen target.
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
    softwareRenderer_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    rendererName_ = info.name ? info.name : "";
    if (window_) Log::Info("Drawing with SDL's \"", rendererName_, "\" renderer");
  }
}

SdlBackend::~SdlBackend() {
  // Sprites in an atlas share their page's texture, so they are skipped here and the page's
  // texture is destroyed once, in the next loop. Textures go before the renderer that made them,
  // and the renderer before the window or surface it draws into.
  for (auto* cache : {&sprites_, &greySprites_})
    for (auto& [id, t] : *cache)
      if (!t.page) SDL_DestroyTexture(t.texture);
  for (auto& page : pages_) SDL_DestroyTexture(page->texture);
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (target_) SDL_FreeSurface(target_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

namespace {
// The whole drawing surface in pixels.
std::pair<int, int> SurfaceSize(SDL_Renderer* renderer, int width, int height) {
  // The size passed in stands when there is no renderer. The renderer's own size is in pixels,
  // which on a high-density display can be more than the window's size.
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
  // Compares the two shapes by cross-multiplying, in 64 bits so that the products fit. For a 9:16
  // shape on a 1000 x 1600 surface, 16000 > 14400, so the width becomes 900 with a bar of 50 on
  // each side. On 900 x 2000 the height becomes 1600 with bars of 200 above and below.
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
  // Takes the smallest number no finger on the screen is using. With fingers 0 and 1 down, lifting
  // the first frees 0 and the next touch gets it; PumpEvents frees the number after it has sent
  // the release.
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& kv) { return kv.second == id; })) ++id;
  fingers_[sdlFinger] = id;
  return id;
}

bool SdlBackend::PumpEvents() {
  // Without a window there are no events to read and nothing to close, so the answer is to carry
  // on.
  if (!window_) return true;
  // Plain variables rather than structured bindings: the lambdas below capture them.
  const auto [surfaceW, surfaceH] = SurfaceSize(renderer_, options_.width, options_.height);
  const int outW = surfaceW, outH = surfaceH;
  const SDL_Rect view = Viewport();
  int winW = 1, winH = 1;
  SDL_GetWindowSize(window_, &winW, &winH);
  // Surface pixels (top-left origin) to the game's screen: bottom-left of the drawing rectangle.
  auto fromSurface = [&](float x, float y) {
    // With a drawing rectangle of 900 x 1600 at x = 50, the surface pixel (150, 100) becomes (100,
    // 1500). A point on a bar falls outside the rectangle's range and is passed on unclamped.
    return Vec2{x - static_cast<float>(view.x), static_cast<float>(view.y + view.h) - y};
  };
  // Mouse positions come in window units, so they are scaled to surface pixels first: in a window
  // 540 wide over a surface 1080 wide, x = 100 becomes 200.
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
        // SDL also makes mouse events out of touches. Those are dropped here and in the other
        // mouse cases, since the finger events already report the touch and one tap would
        // otherwise press twice.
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
          // A flipped wheel reports its amounts with the opposite sign; this turns them back, so a
          // given sign means the same direction on each system.
          const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
          Input::InjectScroll(fromWindow(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)),
                              Vec2{e.wheel.preciseX, e.wheel.preciseY} * flip, Input::kMousePointer);
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window, 0 to 1, so they scale straight to
        // surface pixels without the window size.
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
        // A held key sends repeated down events; dropping the repeats gives Input one key down per
        // press.
        if (auto k = KeyOf(e.key.keysym.sym); k && !e.key.repeat) Input::InjectKeyDown(*k);
        break;
      case SDL_KEYUP:
        if (auto k = KeyOf(e.key.keysym.sym)) Input::InjectKeyUp(*k);
        break;
      case SDL_TEXTINPUT:
        Input::InjectText(e.text.text);
        break;
      case SDL_WINDOWEVENT:
        // The window's pixels may be gone or the wrong size: the next frame is drawn whatever it holds.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
          needsRedraw_ = true;
        break;
      default:
        break;
    }
  }
  return open;
}

bool SdlBackend::PlaceInAtlas(SDL_Surface* pixels, const SDL_Rect& rect, CachedTexture& out) {
  // A transparent pixel on each side keeps neighbours apart however the texture is sampled.
  const int w = rect.w + 2, h = rect.h + 2;
  if (rect.w > kAtlasMaxSprite || rect.h > kAtlasMaxSprite) return false;
  AtlasPage* page = nullptr;
  SDL_Rect at{0, 0, w, h};
  for (auto& p : pages_) {
    // A page fills in shelves, left to right and then downwards. The sprite goes on the open shelf
    // if it fits there, with the shelf growing to its height; otherwise it opens a new shelf
    // below, and failing that the next page is tried. A 62 x 30 sprite needs 64 x 32: with shelfX
    // at 2000 it would reach 2064, so on a shelf 32 high at y = 0 it moves to a new one at y = 32,
    // and shelfX becomes 64.
    if (p->shelfX + w <= kAtlasSize && p->shelfY + std::max(p->shelfHeight, h) <= kAtlasSize) {
      at.x = p->shelfX;
      at.y = p->shelfY;
      p->shelfX += w;
      p->shelfHeight = std::max(p->shelfHeight, h);
    } else if (p->shelfY + p->shelfHeight + h <= kAtlasSize) {
      p->shelfY += p->shelfHeight;
      p->shelfX = w;
      p->shelfHeight = h;
      at.x = 0;
      at.y = p->shelfY;
    } else {
      continue;
    }
    page = p.get();
    break;
  }
  if (!page) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kAtlasSize, kAtlasSize);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // The first shelf starts out already holding this sprite at (0, 0), hence shelfX = w and
    // shelfHeight = h. The page has no users until the pixels have been uploaded.
    pages_.push_back(std::make_unique<AtlasPage>(AtlasPage{t, w, 0, h, 0}));
    page = pages_.back().get();
  }
  // ABGR8888 is RGBA32's byte order on little-endian machines; converting names it either way.
  SDL_Surface* framed = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!framed) return false;
  SDL_FillRect(framed, nullptr, 0);
  SDL_Rect inner{1, 1, rect.w, rect.h};
  SDL_Rect from = rect;
  // Without blending, the blit copies colour and alpha as they are. With it, half-transparent
  // pixels would be mixed into the empty frame and come out darker.
  SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(pixels, &from, framed, &inner);
  SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_BLEND);
  SDL_Surface* upload = SDL_ConvertSurfaceFormat(framed, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(framed);
  if (!upload) return false;
  SDL_UpdateTexture(page->texture, &at, upload->pixels, upload->pitch);
  SDL_FreeSurface(upload);
  ++page->users;
  out.texture = page->texture;
  out.width = out.height = kAtlasSize;
  // An offset that turns a position in the source picture into one on the page; the 1 steps over
  // the transparent border. A rectangle at x = 100 placed at x = 64 gives 64 + 1 - 100 = -35, so
  // source x 100 lands on 65. A texture of its own keeps the offset at 0, and AddQuad adds it
  // either way.
  out.originX = static_cast<float>(at.x + 1 - rect.x);
  out.originY = static_cast<float>(at.y + 1 - rect.y);
  out.page = page;
  return true;
}

void SdlBackend::Release(CachedTexture& t) {
  if (!t.page) {
    SDL_DestroyTexture(t.texture);
    return;
  }
  // The room of a single sprite is not reused: a page only fills up, and goes as a whole when its
  // last user is released. The texture is destroyed before erase_if frees the page that t.page
  // points to.
  if (--t.page->users > 0) return;
  SDL_DestroyTexture(t.page->texture);
  std::erase_if(pages_, [&](const auto& p) { return p.get() == t.page; });
}

// Grey and coloured versions live in separate caches, so one sprite may have both. The pointer
// returned leads into the cache and holds until Sweep erases the entry, which Draw does after the
// frame's quads are done.
const SdlBackend::CachedTexture* SdlBackend::SpriteTexture(const DrawCommand& c) {
  const Sprite& s = *c.sprite;
  auto& cache = c.grey ? greySprites_ : sprites_;
  auto it = cache.find(s.id());
  if (it == cache.end()) {
    SDL_Surface* pixels = s.surface();
    if (!pixels) return nullptr;
    // The grey copy is temporary and is freed below once the texture holds its pixels. If it
    // cannot be made, the coloured pixels stand in.
    SDL_Surface* grey = c.grey ? GreyCopy(pixels) : nullptr;
    SDL_Surface* source = grey ? grey : pixels;
    const Rect r = s.rect();
    const SDL_Rect rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
    // Only a rectangle of whole pixels that lies inside the picture can be copied to an atlas. A
    // fractional or overhanging one, like one too large for a page, gets a texture of the entire
    // picture, and its texture coordinates then pick out the part.
    const bool whole = rect.x == r.x && rect.y == r.y && rect.w == r.width && rect.h == r.height && rect.x >= 0 &&
                       rect.y >= 0 && rect.w > 0 && rect.h > 0 && rect.x + rect.w <= source->w && rect.y + rect.h <= source->h;
    CachedTexture entry;
    entry.lastUsed = frame_;
    if (!whole || !PlaceInAtlas(source, rect, entry)) {
      entry.texture = SDL_CreateTextureFromSurface(renderer_, source);
      if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      entry.width = source->w;
      entry.height = source->h;
    }
    if (entry.texture) {
      // When the rectangle is not whole, the entire picture is checked, so pixels at its
      // fractional edges are covered by the answer too.
      const PixelTraits traits = Inspect(source, whole ? &rect : nullptr);
      entry.opaque = traits.opaque;
      entry.white = traits.white;
    }
    if (grey) SDL_FreeSurface(grey);
    if (!entry.texture) return nullptr;
    it = cache.emplace(s.id(), entry).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

const SdlBackend::CachedTexture* SdlBackend::TextTexture(const DrawCommand& c) {
  int px = std::max(1, static_cast<int>(std::lround(c.fontPixels)));
  // The size is rounded first, so 23.6 and 24.4 pixels share one texture. The separators keep the
  // fields apart: without them, font "F1" at size 2 and font "F" at size 12 would both begin with
  // "F12".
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
    it = texts_.emplace(key, CachedTexture{t, sw, sh, frame_, false}).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

void SdlBackend::AddQuad(const DrawCommand& c, int outH) {
  BatchKey key;
  if (c.clipped) {
    key.clipped = true;
    // Clip rectangles count from the bottom, SDL's from the top: with outH = 1600, a clip at y =
    // 200 and 300 high starts at 1600 - 500 = 1100. An empty clip hides the quad, so it is dropped
    // before any texture is looked up.
    key.clip = SDL_Rect{static_cast<int>(std::floor(c.clip.x)), static_cast<int>(std::floor(outH - (c.clip.y + c.clip.height))),
                        static_cast<int>(std::ceil(c.clip.width)), static_cast<int>(std::ceil(c.clip.height))};
    if (key.clip.w <= 0 || key.clip.h <= 0) return;
  }
  const CachedTexture* texture = nullptr;
  float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;  // texture coordinates, v down
  if (c.kind == DrawCommand::Kind::Text) {
    texture = TextTexture(c);
    if (!texture) return;
  } else if (c.sprite) {
    texture = SpriteTexture(c);
    if (!texture) return;
    const float tw = static_cast<float>(texture->width), th = static_cast<float>(texture->height);
    // c.uv is a part of the sprite's rectangle, measured from its lower left, while texture rows
    // run downwards. In a rectangle 100 high, uv.y = 0.25 with height 0.5 runs from row 25 (vTop)
    // to row 75 (vBottom), before the texture's offset and size are applied.
    const Rect r = c.sprite->rect();
    const float x = r.x + texture->originX, y = r.y + texture->originY;
    u0 = (x + c.uv.x * r.width) / tw;
    u1 = (x + (c.uv.x + c.uv.width) * r.width) / tw;
    vBottom = (y + (1.f - c.uv.y) * r.height) / th;
    vTop = (y + (1.f - (c.uv.y + c.uv.height)) * r.height) / th;
  }
  SDL_Color col{Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), Byte(c.color.a)};
  // An invisible quad leaves the batch unbroken. Its texture was looked up above and so counts as
  // used, which keeps a sprite that has faded out from being dropped and made again.
  if (col.a == 0) return;
  key.texture = texture ? texture->texture : nullptr;
  // Opaque pixels at full alpha come out the same without blending, which costs less.
  key.blend = col.a == 255 && (!texture || texture->opaque) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  // An unrotated, unmirrored quad of a texture of its own (a text, a large picture) is a plain
  // copy: such a texture makes a batch of its own anyway, and the software renderer's triangle
  // path reads past the pixels of tall textures (a section of the map).
  const std::array<Vec2, 4>& q = c.corners;
  // Corners run lower left, upper left, upper right, lower right. The comparisons are exact, so
  // the slightest turn takes the triangle path, and the strict < rejects mirrored and zero-sized
  // quads.
  const bool upright = q[0].x == q[1].x && q[2].x == q[3].x && q[1].y == q[2].y && q[0].y == q[3].y && q[0].x < q[3].x &&
                       q[0].y < q[1].y;
  if (texture && !texture->page && upright) {
    // What was gathered earlier must reach the renderer first to keep the drawing order. batch_
    // then takes this quad's key because ApplyClip reads the clip from it; the vertex lists stay
    // empty.
    Flush();
    batch_ = key;
    ApplyClip();
    const float tw = static_cast<float>(texture->width), th = static_cast<float>(texture->height);
    const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(vTop * th)),
                       std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
                       std::max(1, static_cast<int>(std::lround((vBottom - vTop) * th)))};
    const SDL_FRect dst{q[0].x, static_cast<float>(outH) - q[1].y, q[3].x - q[0].x, q[1].y - q[0].y};
    SDL_SetTextureBlendMode(texture->texture, key.blend);
    SDL_SetTextureColorMod(texture->texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(texture->texture, col.a);
    SDL_RenderCopyF(renderer_, texture->texture, &src, &dst);
    // The tint belongs to the texture and would stay on it, so it goes back to plain for the
    // texture's next use.
    SDL_SetTextureColorMod(texture->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture->texture, 255);
    return;
  }
  // Only neighbours in drawing order merge: textures A, A, B, A make three calls, since moving the
  // last A forward could put it under B.
  if (!(key == batch_)) {
    Flush();
    batch_ = key;
  }
  const float uvs[4][2] = {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}};
  const int pieces = softwareRenderer_ && texture ? SoftwarePieces(c, *texture) : 1;
  if (pieces > 1) {
    AddPieces(c, outH, col, uvs, pieces);
    return;
  }
  const int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) {
    Vec2 p = c.corners[static_cast<std::size_t>(i)];
    vertices_.push_back(SDL_Vertex{SDL_FPoint{p.x, static_cast<float>(outH) - p.y}, col, SDL_FPoint{uvs[i][0], uvs[i][1]}});
  }
  // Two triangles that share the diagonal from lower left to upper right. The indices count from
  // base: a second quad in the batch uses 4, 5, 6 and 4, 6, 7.
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

int SdlBackend::SoftwarePieces(const DrawCommand& c, const CachedTexture& texture) {
  const Vec2 side1 = c.corners[1] - c.corners[0], side2 = c.corners[3] - c.corners[0];
  // The cross product of two sides gives the area of a turned quad as well as an upright one.
  const double area = std::fabs(static_cast<double>(side1.x) * side2.y - static_cast<double>(side1.y) * side2.x);
  const double reach = static_cast<double>(std::max(texture.width, texture.height)) * area;
  if (reach <= kSoftwarePieceLimit) return 1;
  // Splitting into n x n pieces divides the area by n squared, hence the square root. A 1080 x
  // 1440 picture at 540 x 720 reaches 1440 * 388800 = 559872000, about 4.17 times the limit, so it
  // gets 3 pieces per side. A sprite in an atlas counts with the page's 2048 and is split once it
  // covers more than 65536 pixels.
  return std::min(kMostPieces, static_cast<int>(std::ceil(std::sqrt(reach / kSoftwarePieceLimit))));
}

void SdlBackend::AddPieces(const DrawCommand& c, int outH, SDL_Color col, const float (&uvs)[4][2], int pieces) {
  // The quad's corners and texture coordinates, interpolated over a grid of pieces x pieces.
  const auto at = [&](float s, float t) {
    // s runs from left to right and t from bottom to top; interpolating between corners rather
    // than adding widths makes this work for turned quads.
    const Vec2 bottom = Vec2::Lerp(c.corners[0], c.corners[3], s), top = Vec2::Lerp(c.corners[1], c.corners[2], s);
    const Vec2 p = Vec2::Lerp(bottom, top, t);
    const float u = uvs[0][0] + (uvs[3][0] - uvs[0][0]) * s;
    const float v = uvs[0][1] + (uvs[1][1] - uvs[0][1]) * t;
    return SDL_Vertex{SDL_FPoint{p.x, static_cast<float>(outH) - p.y}, col, SDL_FPoint{u, v}};
  };
  const int first = static_cast<int>(vertices_.size());
  // Stores the (pieces + 1) squared grid points once, row by row from the bottom, and neighbouring
  // pieces share them, so their edges meet exactly. With 3 pieces that is 16 points and 54
  // indices; the piece in row 1, column 2 has its lower left at first + 6 and its upper left at
  // first + 10.
  for (int row = 0; row <= pieces; ++row)
    for (int column = 0; column <= pieces; ++column)
      vertices_.push_back(at(static_cast<float>(column) / pieces, static_cast<float>(row) / pieces));
  for (int row = 0; row < pieces; ++row)
    for (int column = 0; column < pieces; ++column) {
      const int lowerLeft = first + row * (pieces + 1) + column, upperLeft = lowerLeft + pieces + 1;
      for (int i : {lowerLeft, upperLeft, upperLeft + 1, lowerLeft, upperLeft + 1, lowerLeft + 1}) indices_.push_back(i);
    }
}

bool SdlBackend::BatchKey::operator==(const BatchKey& o) const {
  // The rectangles are compared only when both keys are clipped, as otherwise clip has no meaning.
  return texture == o.texture && blend == o.blend && clipped == o.clipped && (!clipped || SameRect(clip, o.clip));
}

void SdlBackend::ApplyClip() {
  // rendererClipped_ and rendererClip_ mirror what the renderer holds, which saves setting the
  // same clip again. Code that sets the renderer's clip directly must update them too, as Draw
  // does.
  if (batch_.clipped != rendererClipped_ || (batch_.clipped && !SameRect(batch_.clip, rendererClip_))) {
    SDL_RenderSetClipRect(renderer_, batch_.clipped ? &batch_.clip : nullptr);
    rendererClipped_ = batch_.clipped;
    rendererClip_ = batch_.clip;
  }
}

void SdlBackend::Flush() {
  // Empty is normal here: at the first quad of a frame, and after a plain copy.
  if (indices_.empty()) return;
  ApplyClip();
  if (batch_.texture) SDL_SetTextureBlendMode(batch_.texture, batch_.blend);
  else SDL_SetRenderDrawBlendMode(renderer_, batch_.blend);
  SDL_RenderGeometry(renderer_, batch_.texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

void SdlBackend::Draw(const DrawList& frame) {
  if (!renderer_) return;
  // frame_ is the clock that the caches' lastUsed stamps are measured against, so it moves on
  // before any texture is looked up.
  ++frame_;
  needsRedraw_ = false;
  Color bg = frame.background();
  const auto [surfaceW, surfaceH] = SurfaceSize(renderer_, options_.width, options_.height);
  SDL_Rect view = Viewport();
  // Nothing under the last quad that covers the whole drawing rectangle in one opaque colour
  // shows: the frame starts from that colour, as cheap to clear as the background (a full
  // screen of textured pixels is the costliest thing a software rasteriser draws).
  const std::vector<DrawCommand>& commands = frame.commands();
  std::size_t first = 0;
  // Searches from the top down. With a sky, a board, a full black quad and a text, i stops at 2:
  // the background becomes black, first is 3 and only the text is drawn.
  for (std::size_t i = commands.size(); i-- > 0;)
    if (CoversInOneColour(commands[i], view.w, view.h)) {
      bg = commands[i].color;
      first = i + 1;
      break;
    }
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  rendererClipped_ = false;
  if (view.x == 0 && view.y == 0 && view.w == surfaceW && view.h == surfaceH) {
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetViewport(renderer_, &view);
  } else {
    // The bars are black; clearing ignores the drawing rectangle, filling keeps to it.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetViewport(renderer_, &view);
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, nullptr);
  }
  // Forgets the last frame's key, whose texture Sweep may have destroyed since.
  batch_ = BatchKey{};
  // The renderer measures from the viewport's corner, so quads need the drawing rectangle's height
  // to turn y over, but not the offset of the bars.
  for (std::size_t i = first; i < commands.size(); ++i) AddQuad(commands[i], view.h);
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  rendererClipped_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Must follow the last Flush, as gathered quads refer to their textures by pointer.
  Sweep();
}

bool SdlBackend::CoversInOneColour(const DrawCommand& c, int width, int height) {
  if (c.kind != DrawCommand::Kind::Quad || c.clipped || Byte(c.color.a) != 255) return false;
  const auto& k = c.corners;  // lower-left, upper-left, upper-right, lower-right
  if (k[0].x != k[1].x || k[2].x != k[3].x || k[0].y != k[3].y || k[1].y != k[2].y) return false;  // turned
  // Every pixel centre inside, with room for rounding.
  constexpr float kSlack = 0.25f;
  // Taking the smaller and larger side lets mirrored quads pass too. With a width of 540 a right
  // edge at 539.75 is enough, since the last pixel's centre is at 539.5.
  const float x0 = std::min(k[0].x, k[2].x), x1 = std::max(k[0].x, k[2].x);
  const float y0 = std::min(k[0].y, k[1].y), y1 = std::max(k[0].y, k[1].y);
  if (x0 > kSlack || y0 > kSlack || x1 < static_cast<float>(width) - kSlack || y1 < static_cast<float>(height) - kSlack)
    return false;
  if (!c.sprite) return true;
  // This lookup also marks the texture as used, which keeps it cached although Draw replaces the
  // quad with a clear or a fill.
  const CachedTexture* texture = SpriteTexture(c);
  return texture && texture->white;
}

void SdlBackend::Sweep() {
  // A texture last used in frame 100 is kept through frame 400 and dropped in 401. lastUsed is
  // never ahead of frame_, so the unsigned difference cannot wrap round.
  auto old = [&](const CachedTexture& t) { return frame_ - t.lastUsed > kUnusedFrames; };
  for (auto* cache : {&sprites_, &greySprites_})
    for (auto it = cache->begin(); it != cache->end();)
      if (old(it->second)) {
        // Sprites go through Release because they may share an atlas page; texts own their
        // textures and destroy them directly.
        Release(it->second);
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
  // Offscreen there is nothing to show: the picture is already in target_.
  if (renderer_ && window_) SDL_RenderPresent(renderer_);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
  if (!renderer_) return false;
  // The whole surface, bars included.
  auto [w, h] = SurfaceSize(renderer_, options_.width, options_.height);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) return false;
  SDL_Rect view{};
  // The viewport is opened to the whole surface for the read and then put back as Draw left it.
  // With a window the pixels come from the back buffer, which SDL does not promise to keep after
  // Present.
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
