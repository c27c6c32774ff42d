// A frame that draws what the last one drew is neither drawn again nor shown; anything that
// changes a pixel draws it again, and a screenshot always shows the last frame.

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "UiFixture.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"

namespace engine {
namespace {

class StageRedraw : public ::testing::Test, public testing::UiFixture {};

TEST_F(StageRedraw, AStillFrameIsLeftOutAndAnyChangeDrawsAgain) {
  Camera* camera = world.CreateObject("cam")->AddComponent<Camera>();
  auto* sprite = world.CreateObject("sprite")->AddComponent<SpriteRenderer>();
  sprite->SetSprite(Sprite::White());
  Canvas* canvas = UiFactory::CreateCanvas(world, "Canvas");
  Text* label = UiFactory::CreateText(canvas->gameObject(), "label", "Score 10", 40, {400, 60});
  Image* panel = UiFactory::CreateImage(canvas->gameObject(), "panel", {100, 100});

  struct Change {
    const char* what;
    std::function<void()> apply;
    bool redraws;
  };
  // The rows run in order on one scene and their effects add up. Setting the same text again
  // counts as no change only because the row before set it, and the sprite is switched off after
  // the rows that need it visible.
  const Change changes[] = {
      {"nothing", [] {}, false},
      {"a sprite moved", [&] { sprite->gameObject()->SetLocalPosition({1, 0}); }, true},
      {"a sprite recoloured", [&] { sprite->SetColor({1, 0, 0, 1}); }, true},
      {"a sorting order changed", [&] { sprite->SetSortingOrder(9); }, true},
      {"a text changed", [&] { label->SetText("Score 20"); }, true},
      {"the same text set again", [&] { label->SetText("Score 20"); }, false},
      {"an image faded", [&] { panel->SetAlpha(0.5f); }, true},
      {"an interface rectangle moved", [&] { panel->rectTransform()->SetAnchoredPosition({30, 0}); }, true},
      {"the camera moved", [&] { camera->gameObject()->SetPosition({0, 2}); }, true},
      {"the background changed", [&] { camera->SetBackgroundColor({0, 0, 1, 1}); }, true},
      {"an object switched off", [&] { sprite->gameObject()->SetActive(false); }, true},
      {"still again", [] {}, false},
  };
  // The first frame has no predecessor to match, so it is drawn here, outside the counts;
  // otherwise the "nothing" row would see a draw.
  StepFrames(1);
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    const long drawn = stage.framesDrawn(), skipped = stage.framesSkipped();
    change.apply();
    StepFrames(3);
    // Of the three frames after a change, the first is drawn and the other two repeat it: 1 drawn,
    // 2 skipped. Without a visible change all three are skipped.
    EXPECT_EQ(stage.framesDrawn() - drawn, change.redraws ? 1 : 0);
    EXPECT_EQ(stage.framesSkipped() - skipped, change.redraws ? 2 : 3);
  }
  // The frame's record follows the world even when nothing was drawn: a new object that looks
  // like a deleted one is named as the maker of its commands.
  world.Destroy(panel->gameObject());
  // Alpha 0.5 and position (30, 0) are what the rows above left on the panel, so the twin yields
  // the same picture and only the maker of the commands differs.
  Image* twin = UiFactory::CreateImage(canvas->gameObject(), "twin", {100, 100});
  twin->SetAlpha(0.5f);
  twin->rectTransform()->SetAnchoredPosition({30, 0});
  StepFrames(1);
  EXPECT_NE(stage.lastFrame().IndexOf(twin->gameObject()), -1);
}

TEST(StageRedrawPixels, AScreenshotAfterLeftOutFramesShowsTheLastFrame) {
  World world;
  Stage::Options o;
  o.mode = Stage::Mode::Offscreen;
  o.width = 100;
  o.height = 200;
  Stage stage(world, o);
  ASSERT_TRUE(stage.ok());
  world.CreateObject("cam")->AddComponent<Camera>()->SetBackgroundColor(Color::Black());
  auto* blue = world.CreateObject("blue")->AddComponent<SpriteRenderer>();
  blue->SetSprite(Sprite::White());
  blue->SetColor({0, 0, 1, 1});
  blue->gameObject()->SetLocalScale({40, 40});
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(stage.RunFrame(false));
  // Four of the five frames were left out, so the screenshot below is asked for while the scene is
  // still.
  EXPECT_EQ(stage.framesDrawn(), 1);
  // The process id keeps test processes running side by side from overwriting each other's file.
  const auto path = std::filesystem::temp_directory_path() / ("stage_redraw_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(stage.RunFrame(false, path.string()));
  SDL_Surface* shot = IMG_Load(path.string().c_str());
  ASSERT_TRUE(shot);
  // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any machine, so the
  // indices below hold whatever format the PNG loaded as.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  // Row 100 of 200 and column 50 of 100, at 4 bytes a pixel. Rows are stepped by pitch because a
  // surface may pad them beyond width times 4.
  const auto* centre = static_cast<Uint8*>(rgba->pixels) + 100 * rgba->pitch + 50 * 4;
  EXPECT_EQ((std::array<int, 3>{centre[0], centre[1], centre[2]}), (std::array<int, 3>{0, 0, 255}));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
