#pragma once
// The drawing backend of the real window (SDL2): a resizable portrait window, sprites and text
// drawn as textured quads with position, rotation, scale, colour and alpha, clipping for masks,
// mouse, touch and key events fed to Input, PNG screenshots of the last drawn frame.
//
// The offscreen target draws the same way into a surface of its own, without a window or a
// display (pixel tests, screenshots on machines without one).
//
// Owns the window, the renderer, the textures made from sprites and texts (dropped when unused
// for a while) and the fonts. Small sprites share large atlas textures, so that quads of
// different sprites still go to the renderer in one call. SDL's video part is started with the window and stopped with it.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>
#include <SDL_render.h>

#include "engine/FontLibrary.h"
#include "engine/RenderBackend.h"

struct SDL_Window;
struct SDL_Surface;

namespace engine {

struct DrawCommand;

class SdlBackend : public RenderBackend {
 public:
  struct Options {
    int width = 540;   // window pixels
    int height = 960;
    std::string title = "Bubble";
    bool offscreen = false;
    /// The software renderer: slower, but identical everywhere (tests, Xvfb).
    bool software = false;
    bool vsync = true;
    /// Draws into the largest centred rectangle of this shape (width, height; 0: the whole
    /// surface), with black bars beside or above and below it; the game sees that rectangle as
    /// its screen, and pointer positions are taken relative to it.
    int aspectWidth = 0, aspectHeight = 0;
  };

  explicit SdlBackend(Options options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool ok() const override { return renderer_ != nullptr; }
  /// The SDL renderer that draws ("opengl", "software"...; empty without one).
  const std::string& rendererName() const { return rendererName_; }
  bool hasWindow() const override { return window_ != nullptr; }
  bool PumpEvents() override;
  /// Draws the frame's commands in order, in as few renderer calls as the order allows:
  /// consecutive quads sharing a texture, a blend mode and a clip go in one call.
  void Draw(const DrawList& frame) override;
  bool NeedsRedraw() const override { return needsRedraw_; }
  void Present() override;
  bool SaveScreenshot(const std::string& path) override;
  TextMeasurer& measurer() override { return fonts_; }
  /// The game's screen: the drawing rectangle inside the bars, or the whole surface.
  std::pair<int, int> OutputSize() const override;
  /// Resizes the window, as the player does by dragging its border (tests); nothing offscreen.
  void SetWindowSize(int width, int height);

 private:
  /// A large texture that small sprites are packed into, shelf by shelf.
  struct AtlasPage {
    SDL_Texture* texture = nullptr;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    int users = 0;  // cached sprites placed here
  };
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // of the whole texture
    std::uint64_t lastUsed = 0;
    bool opaque = false;        // every pixel has full alpha: drawn without blending
    bool white = false;         // every pixel is opaque white: a quad of it is its colour
    float originX = 0.f, originY = 0.f;  // where the sprite's own rectangle starts in the texture
    AtlasPage* page = nullptr;           // the atlas it lives in, or null for a texture of its own
  };
  /// What one renderer call shares.
  struct BatchKey {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool clipped = false;
    SDL_Rect clip{};
    bool operator==(const BatchKey& o) const;
  };
  /// Sets the renderer's clip to the current batch's.
  void ApplyClip();
  const CachedTexture* SpriteTexture(const DrawCommand& c);
  /// Packs a sprite's pixels into an atlas page; false when it is too large or no page is left.
  bool PlaceInAtlas(SDL_Surface* pixels, const SDL_Rect& rect, CachedTexture& out);
  void Release(CachedTexture& t);
  const CachedTexture* TextTexture(const DrawCommand& c);
  /// The drawing rectangle in surface pixels (top-left origin).
  SDL_Rect Viewport() const;
  void AddQuad(const DrawCommand& c, int outH);
  /// True when a quad shows one opaque colour over every pixel of a drawing rectangle of this size.
  bool CoversInOneColour(const DrawCommand& c, int width, int height);
  /// How many pieces per side a textured quad needs in the software renderer (1: whole).
  int SoftwarePieces(const DrawCommand& c, const CachedTexture& texture);
  void AddPieces(const DrawCommand& c, int outH, SDL_Color col, const float (&uvs)[4][2], int pieces);
  void Flush();
  void Sweep();
  int FingerId(std::int64_t sdlFinger);

  Options options_;
  bool videoStarted_ = false;
  std::string rendererName_;
  bool softwareRenderer_ = false;  // SDL's software renderer draws (see SoftwarePieces)
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* target_ = nullptr;
  FontLibrary fonts_;
  std::unordered_map<std::uint64_t, CachedTexture> sprites_, greySprites_;
  std::unordered_map<std::string, CachedTexture> texts_;
  std::vector<std::unique_ptr<AtlasPage>> pages_;
  std::unordered_map<std::int64_t, int> fingers_;
  std::uint64_t frame_ = 0;
  bool needsRedraw_ = true;
  // The batch being gathered, and the clip the renderer has now.
  BatchKey batch_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  bool rendererClipped_ = false;
  SDL_Rect rendererClip_{};
};

}  // namespace engine
