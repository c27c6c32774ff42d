/*
 * Checks what ends up on the screen and in which order. The DrawOrder tests build a small tree,
 * step a frame and compare the names or fields of the recorded draw commands, so they need no
 * pixels. The DrawPixels tests go further: they draw into an offscreen stage, save a screenshot,
 * load it again and read single pixels. In both kinds the tree has to be set up before the step,
 * because the step produces the frame that is examined.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdlib>

#include "UiFixture.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/SortingGroup.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"

namespace engine {
namespace {

using testing::TempAssets;
using testing::UiFixture;
using ::testing::ElementsAre;

class DrawOrder : public ::testing::Test, public UiFixture {
 protected:
  // Makes a visible renderer in one call, under the given parent if there is one. Inside this
  // class the plain name Sprite means this method, so the sprite class has to be written as
  // engine::Sprite.
  SpriteRenderer* Sprite(const std::string& name, int layer, int order, GameObject* parent = nullptr) {
    auto* r = world.CreateObject(name, parent)->AddComponent<SpriteRenderer>();
    r->SetSprite(engine::Sprite::White());
    r->SetSortingLayer(layer);
    r->SetSortingOrder(order);
    return r;
  }
};

// The layer is compared first, so "late" comes last in layer 1 despite its order of -1000. Within
// layer 0 the orders run -90, 0, 5. The three renderers at 0 are split by depth, and "b1" and
// "b2", equal in that too, keep the order in which they were created.
TEST_F(DrawOrder, WorldRenderersSortByLayerOrderDepthThenTreeOrder) {
  Sprite("c", 0, 5);
  Sprite("a", 0, -90);
  Sprite("late", 1, -1000);
  Sprite("b1", 0, 0);
  Sprite("b2", 0, 0);
  auto* far = Sprite("far", 0, 0);
  // A larger z is farther away and drawn earlier, so "far" goes before "b1" and "b2" although it
  // was created after them.
  far->gameObject()->SetZ(1.f);
  StepFrames(1);
  EXPECT_THAT(DrawnNames(), ElementsAre("a", "far", "b1", "b2", "c", "late"));
}

// The group competes with outside renderers by its own order: floor at -5, the board at -1, under
// at 1. The inner orders 10 and 50 matter just between the board's children; compared directly
// with "under", they would put both on top of it.
TEST_F(DrawOrder, SortingGroupDrawsItsRenderersTogetherAtTheGroupOrder) {
  Sprite("under", 0, 1);
  GameObject* board = world.CreateObject("Board");
  board->AddComponent<SortingGroup>()->SetSortingOrder(-1);
  Sprite("inner high", 0, 50, board);
  Sprite("inner low", 0, 10, board);
  Sprite("floor", 0, -5);
  StepFrames(1);
  EXPECT_THAT(DrawnNames(), ElementsAre("floor", "inner low", "inner high", "under"));
}

// Canvases in camera mode and sprites share one scale of orders: -100, -90, 0, 100, 105. The
// nested dialog canvas has its own place at 100, so an image that follows it in the tree but
// belongs to the outer canvas at 0 is still drawn before it. The overlay comes last in spite of
// its -500.
TEST_F(DrawOrder, CameraCanvasesInterleaveWithRenderersAndOverlaysComeLast) {
  Canvas* background = UiFactory::CreateCanvas(world, "BackgroundCanvas", -100);
  UiFactory::CreateImage(background->gameObject(), "bg", {1080, 1920});
  Sprite("bubble", 0, -90);
  Canvas* layer = UiFactory::CreateCanvas(world, "Layer", 0);
  UiFactory::CreateImage(layer->gameObject(), "panel", {100, 100});
  Canvas* dialog = UiFactory::CreateCanvas(world, "Dialog", 100, layer->gameObject());
  UiFactory::CreateImage(dialog->gameObject(), "dialog bg", {100, 100});
  Sprite("dialog particles", 0, 105, dialog->gameObject());
  UiFactory::CreateImage(layer->gameObject(), "after dialog in tree", {10, 10});
  Canvas* overlay = UiFactory::CreateCanvas(world, "Overlay", -500);
  overlay->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
  UiFactory::CreateImage(overlay->gameObject(), "overlay", {10, 10});
  StepFrames(1);
  EXPECT_THAT(DrawnNames(), ElementsAre("bg", "bubble", "panel", "after dialog in tree", "dialog bg", "dialog particles",
                                        "overlay"));
}

TEST_F(DrawOrder, MasksClipAndGroupsFade) {
  Canvas* canvas = UiFactory::CreateCanvas(world, "Canvas");
  canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
  Image* viewport = UiFactory::CreateImage(canvas->gameObject(), "viewport", {200, 100});
  // The viewport's image gives the mask its shape but is not drawn itself, which leaves "item" as
  // the sole command.
  viewport->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  viewport->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Image* item = UiFactory::CreateImage(viewport->gameObject(), "item", {50, 50}, Color{1, 1, 1, 0.8f});
  item->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  StepFrames(1);
  ASSERT_THAT(DrawnNames(), ElementsAre("item")) << "a mask that hides its graphic still clips";
  const DrawCommand& c = stage.lastFrame().commands().front();
  EXPECT_TRUE(c.clipped);
  // The clip is the viewport's rectangle, centred on a screen of 1080 by 1920: (1080 - 200) / 2 =
  // 440 and (1920 - 100) / 2 = 910.
  EXPECT_EQ(c.clip, (engine::Rect{440, 910, 200, 100}));
  // The image's own alpha is multiplied by that of both groups above it: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(c.color.a, 0.8f * 0.5f * 0.5f);
}

// Covers the two ways to hide a renderer: switching off its whole object, and disabling the
// component while the object stays active.
TEST_F(DrawOrder, InactiveObjectsAndDisabledComponentsDrawNothing) {
  Sprite("hidden", 0, 0)->gameObject()->SetActive(false);
  Sprite("off", 0, 0)->SetEnabled(false);
  Sprite("shown", 0, 0);
  StepFrames(1);
  EXPECT_THAT(DrawnNames(), ElementsAre("shown"));
}

TEST(SpriteLoading, MissingSpritesDrawTheDefaultSpriteAndNativeSizeUsesPixels) {
  TempAssets assets;
  // This picture is the one handed out for sprites that cannot be loaded. Its width of 8 differs
  // from the star's 64, so the checks below can tell them apart.
  assets.AddPng("UIRes/default", 8, 8, 255, 0, 255);
  assets.AddPng("UI/star", 64, 32, 255, 255, 0);
  World world;
  auto missing = Sprite::Load("UI/nothing_here");
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->isFallback());
  EXPECT_EQ(missing->width(), 8.f) << "the default sprite stands in";
  auto star = Sprite::Load("UI/star");
  EXPECT_FALSE(star->isFallback());
  // One hundred pixels make one world unit, so 64 by 32 pixels become 0.64 by 0.32.
  EXPECT_EQ(star->worldSize(), (Vec2{0.64f, 0.32f}));
  EXPECT_EQ(Sprite::Load("UI/star"), star) << "cached";
  EXPECT_FALSE(Sprite::Load("../escape")->surface() == nullptr) << "paths out of the assets folder get the default too";

  Canvas* canvas = UiFactory::CreateCanvas(world, "Canvas");
  Image* img = UiFactory::CreateImage(canvas->gameObject(), "img", {10, 10});
  img->SetSprite(star);
  img->SetNativeSize();
  // The native size replaces the 10 by 10 given at creation with the sprite's pixel width.
  EXPECT_EQ(img->rectTransform()->rect().width, 64.f);
  // An override takes precedence over the sprite set before it, even when it is the fallback
  // picture.
  img->SetOverrideSprite(missing);
  EXPECT_EQ(img->activeSprite(), missing);
}

TEST_F(DrawOrder, FilledImagesShowTheirShare) {
  Canvas* canvas = UiFactory::CreateCanvas(world, "Canvas");
  canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
  Image* bar = UiFactory::CreateImage(canvas->gameObject(), "bar", {400, 20});
  bar->SetType(Image::Type::Filled);
  bar->SetFillAmount(1.8f);  // a score past the full bar
  EXPECT_EQ(bar->fillAmount(), 1.f);
  bar->SetFillAmount(0.25f);
  StepFrames(1);
  const DrawCommand& c = stage.lastFrame().commands().front();
  // Corners 0 and 2 lie on opposite sides, so their distance in x is the drawn width: a quarter of
  // 400 is 100. The texture part shrinks by the same share, which means the picture is cut off and
  // not squeezed.
  EXPECT_FLOAT_EQ(c.corners[2].x - c.corners[0].x, 100.f);
  EXPECT_FLOAT_EQ(c.uv.width, 0.25f);
  // An empty bar produces no command at all, not a quad of zero width.
  bar->SetFillAmount(0.f);
  StepFrames(1);
  EXPECT_EQ(stage.lastFrame().size(), 0u);
}

// Real pixels through the software renderer, without a display.
TEST(DrawPixels, LaterCommandsCoverEarlierOnesWithColourAndAlpha) {
  World world;
  Stage::Options o;
  o.mode = Stage::Mode::Offscreen;
  o.width = 100;
  o.height = 200;
  Stage stage(world, o);
  ASSERT_TRUE(stage.ok());
  GameObject* cam = world.CreateObject("cam");
  cam->AddComponent<Camera>()->SetBackgroundColor(Color::Black());
  auto* blue = world.CreateObject("blue")->AddComponent<SpriteRenderer>();
  blue->SetSprite(Sprite::White());
  blue->SetColor({0, 0, 1, 1});
  blue->gameObject()->SetLocalScale({40, 40});  // the white square is 0.04 units: 1.6 units
  auto* red = world.CreateObject("red")->AddComponent<SpriteRenderer>();
  red->SetSprite(Sprite::White());
  red->SetColor({1, 0, 0, 0.5f});
  red->SetSortingOrder(1);
  red->gameObject()->SetLocalScale({40, 40});
  // Moves red right by half its width. Blue covers x from -0.8 to 0.8 units and red from 0 to 1.6,
  // so they overlap between 0 and 0.8.
  red->gameObject()->SetLocalPosition({0.8f, 0.f});
  world.Step(1.0 / 60.0);
  // The process id in the name keeps test processes running side by side from overwriting each
  // other's file.
  auto path = std::filesystem::temp_directory_path() / ("draw_pixels_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(stage.SaveScreenshot(path.string()));
  SDL_Surface* shot = IMG_Load(path.string().c_str());
  ASSERT_TRUE(shot);
  // Converted so that a pixel is four bytes in the order red, green, blue, alpha, whatever format
  // the loader chose. The lambda below relies on this.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  // Takes y counted upwards, as in the world, while surface rows run from the top down. The row
  // offset uses the pitch, since rows may be padded beyond width times four.
  auto pixel = [&](int x, int yUp) {
    auto* p = static_cast<Uint8*>(rgba->pixels) + (rgba->h - 1 - yUp) * rgba->pitch + x * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // 200 pixels for 19.2 units: about 10.4 pixels per unit, the centre at (50, 100).
  EXPECT_EQ(pixel(45, 100), (std::array<int, 3>{0, 0, 255}));
  // Pixel 55 lies about 0.48 units right of the centre, inside the overlap. Half red over full
  // blue gives about 128 red and 127 blue; the tolerance of 2 allows for rounding.
  auto mixed = pixel(55, 100);
  EXPECT_NEAR(mixed[0], 128, 2);
  EXPECT_NEAR(mixed[2], 127, 2);
  EXPECT_EQ(pixel(5, 5), (std::array<int, 3>{0, 0, 0}));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
  std::filesystem::remove(path);
}

// Small sprites share atlas textures and large ones keep their own; each still shows its own
// part of its own pixels, sprites cut from one sheet included.
TEST(DrawPixels, SpritesInAtlasesAndOnTheirOwnShowTheirOwnPixels) {
  World world;
  Stage::Options o;
  o.mode = Stage::Mode::Offscreen;
  o.width = 100;
  o.height = 200;
  Stage stage(world, o);
  ASSERT_TRUE(stage.ok());
  world.CreateObject("cam")->AddComponent<Camera>()->SetBackgroundColor(Color::Black());
  // The shared pointer frees the surface through SDL, which suits the sheet: two sprites are cut
  // from it.
  auto surface = [](int w, int h) {
    return std::shared_ptr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  };
  auto sheet = surface(8, 4);  // red on the left, green on the right
  SDL_Rect left{0, 0, 4, 4}, right{4, 0, 4, 4};
  SDL_FillRect(sheet.get(), &left, SDL_MapRGBA(sheet->format, 255, 0, 0, 255));
  SDL_FillRect(sheet.get(), &right, SDL_MapRGBA(sheet->format, 0, 255, 0, 255));
  // Far larger than the 4 by 4 cuts, so that it stands for the sprites that keep a texture of
  // their own.
  auto big = surface(300, 300);
  SDL_FillRect(big.get(), nullptr, SDL_MapRGBA(big->format, 0, 0, 255, 255));
  struct Placed {
    std::shared_ptr<engine::Sprite> sprite;
    float x, scale;
  };
  // The two cuts differ in where they start in the sheet, so a wrong offset would show the
  // neighbour's colour. The scales bring the sizes close together: 0.04 units * 40 = 1.6 and 3
  // units * 0.5 = 1.5.
  const Placed placed[] = {
      {engine::Sprite::Create(sheet, {0, 0, 4, 4}, "red"), -3.f, 40.f},
      {engine::Sprite::Create(sheet, {4, 0, 4, 4}, "green"), 0.f, 40.f},
      {engine::Sprite::Create(big, {0, 0, 300, 300}, "blue"), 3.f, 0.5f},
  };
  for (const Placed& p : placed) {
    auto* r = world.CreateObject(p.sprite->name())->AddComponent<SpriteRenderer>();
    r->SetSprite(p.sprite);
    r->gameObject()->SetLocalPosition({p.x, 0.f});
    r->gameObject()->SetLocalScale({p.scale, p.scale});  // 1.6 and 1.5 units across
  }
  world.Step(1.0 / 60.0);
  auto path = std::filesystem::temp_directory_path() / ("atlas_pixels_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(stage.SaveScreenshot(path.string()));
  SDL_Surface* shot = IMG_Load(path.string().c_str());
  ASSERT_TRUE(shot);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  auto pixel = [&](int x, int yUp) {
    auto* p = static_cast<Uint8*>(rgba->pixels) + (rgba->h - 1 - yUp) * rgba->pitch + x * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // About 10.4 pixels per unit, the centre at (50, 100).
  EXPECT_EQ(pixel(19, 100), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(pixel(50, 100), (std::array<int, 3>{0, 255, 0}));
  EXPECT_EQ(pixel(81, 100), (std::array<int, 3>{0, 0, 255}));
  // Column 35 is about 1.4 units left of the centre, in the gap between red, which ends at -2.2,
  // and green, which starts at -0.8. The background has to show there.
  EXPECT_EQ(pixel(35, 100), (std::array<int, 3>{0, 0, 0}));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
  std::filesystem::remove(path);
}

// A quad that covers the whole screen in one opaque colour stands for everything under it; one
// that lets anything through (translucent, a border left, a picture of its own) does not.
TEST(DrawPixels, AScreenCoveredInOneColourShowsOnlyThatColour) {
  using Rgb = std::array<int, 3>;
  // One way to cover the screen, with the colours expected over the red square in the centre and
  // over the black background in the corners.
  struct Cover {
    const char* what;
    bool whitePicture;
    float alpha;
    float inset;  // pixels left open on every side
    Rgb centre, corner;
  };
  const Rgb green{0, 255, 0}, black{0, 0, 0};
  // The two opaque full covers hide everything. Half green over red gives (128, 128, 0), and over
  // black (0, 128, 0). With an inset of 3 pixels the centre is green, but the corners stay black.
  const Cover covers[] = {
      {"a plain colour", false, 1.f, 0.f, green, green},
      {"a white picture tinted", true, 1.f, 0.f, green, green},
      {"a translucent colour", false, 0.5f, 0.f, {128, 128, 0}, {0, 128, 0}},
      {"a colour short of the edges", false, 1.f, 3.f, green, black},
  };
  for (const Cover& cover : covers) {
    SCOPED_TRACE(cover.what);
    World world;
    Stage::Options o;
    o.mode = Stage::Mode::Offscreen;
    o.width = 100;
    o.height = 200;
    Stage stage(world, o);
    ASSERT_TRUE(stage.ok());
    world.CreateObject("cam")->AddComponent<Camera>()->SetBackgroundColor(Color::Black());
    auto* red = world.CreateObject("red")->AddComponent<SpriteRenderer>();
    red->SetSprite(Sprite::White());
    red->SetColor({1, 0, 0, 1});
    red->gameObject()->SetLocalScale({40, 40});  // 1.6 units across the centre
    Canvas* canvas = UiFactory::CreateCanvas(world, "Canvas");
    Image* image = UiFactory::CreateImage(canvas->gameObject(), "cover", {0, 0}, {0, 1, 0, cover.alpha});
    if (cover.whitePicture) image->SetSprite(Sprite::White());
    // The anchors tie the image to all edges of the canvas, so its zero size now means "exactly as
    // large as the canvas".
    image->rectTransform()->SetAnchors({0, 0}, {1, 1});
    // The canvas gets its size from this step, and the inset below is worked out from that width.
    world.Step(1.0 / 60.0);
    // The canvas may scale the screen: the inset is made in its units.
    const float perPixel = canvas->gameObject()->GetComponent<RectTransform>()->rect().width / 100.f;
    // The size is relative to the stretched anchors, and both sides share the reduction, hence the
    // factor of two: an inset of 3 pixels takes 6 off the width and the height.
    image->rectTransform()->SetSizeDelta({-2.f * cover.inset * perPixel, -2.f * cover.inset * perPixel});
    // Draws again with the new size, so that the screenshot shows the inset.
    world.Step(1.0 / 60.0);

    auto path = std::filesystem::temp_directory_path() / ("cover_pixels_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(stage.SaveScreenshot(path.string()));
    SDL_Surface* shot = IMG_Load(path.string().c_str());
    ASSERT_TRUE(shot);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    auto pixel = [&](int x, int yUp) {
      auto* p = static_cast<Uint8*>(rgba->pixels) + (rgba->h - 1 - yUp) * rgba->pitch + x * 4;
      return Rgb{p[0], p[1], p[2]};
    };
    // Lets each channel differ by up to 2, because blending at half alpha may round either way.
    auto near = [](Rgb a, Rgb b) {
      for (std::size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 2) return false;
      return true;
    };
    EXPECT_TRUE(near(pixel(50, 100), cover.centre)) << pixel(50, 100)[0] << "," << pixel(50, 100)[1];
    // The bottom left and top right pixels are the outermost ones, where a cover that falls short
    // of the edges shows first.
    EXPECT_TRUE(near(pixel(0, 0), cover.corner)) << pixel(0, 0)[0] << "," << pixel(0, 0)[1];
    EXPECT_TRUE(near(pixel(99, 199), cover.corner)) << pixel(99, 199)[0] << "," << pixel(99, 199)[1];
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);
  }
}

}  // namespace
}  // namespace engine
