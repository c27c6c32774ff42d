// The real window under a virtual display: draws the sample scene, taps its button through the
// event path and reads back the pixels where the sprite and the button stand.
// Without Xvfb and without a display the test is skipped.

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "UiFixture.h"
#include "WindowRun.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/RenderBackend.h"
#include "engine/Image.h"
#include "engine/SampleScene.h"
#include "engine/Stage.h"
#include "engine/UiFactory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::kWindowSkipped;
using testing::Screenshot;

// The child: window, sample scene, screenshots before and after a tap. Writes the screen
// points of the sprite and the button (image coordinates, top-left origin) to `points`.
[[noreturn]] void RunWindow(const fs::path& dir) {
  World world;
  Stage::Options o;
  o.mode = Stage::Mode::Window;
  o.softwareRenderer = true;
  Stage stage(world, o);
  if (!stage.ok()) ::_exit(kWindowSkipped);
  SampleScene::Build(world);
  for (int i = 0; i < 3; ++i) stage.RunFrame(false);
  bool shotBefore = stage.SaveScreenshot((dir / "before.png").string());
  int clicks = 0;
  GameObject* button = world.Find("PlayButton");
  button->GetComponent<Button>()->onClick().AddListener([&] { ++clicks; });
  stage.events().Tap("PlayButton");
  stage.RunFrame(false);
  bool shotAfter = stage.SaveScreenshot((dir / "after.png").string());
  auto [w, h] = stage.backend().OutputSize();
  Vec2 bubble = EventSystem::ScreenPointOf(*world.Find("Bubble"));
  auto corners = button->GetComponent<RectTransform>()->GetWorldCorners();
  Vec2 buttonLeft = Camera::WorldToScreenMatrix(Camera::main()).Apply(Vec2::Lerp(corners[0], corners[1], 0.5f));
  Vec2 buttonCentre = EventSystem::ScreenPointOf(*button);
  std::ofstream out(dir / "points");
  // A point inside the button's left edge, clear of its centred label.
  out << w << ' ' << h << ' ' << bubble.x << ' ' << (h - bubble.y) << ' ' << (buttonLeft.x + 15) << ' '
      << (h - buttonCentre.y) << ' ' << clicks << '\n';
  out.close();
  ::_exit(shotBefore && shotAfter ? 0 : 1);
}

void ExpectColour(std::array<int, 3> got, std::array<int, 3> want, const char* what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[static_cast<std::size_t>(i)], want[static_cast<std::size_t>(i)], 3) << what;
}

TEST(WindowTest, SampleSceneDrawsAndTakesATapInTheRealWindow) {
  testing::TempAssets assets;
  assets.AddPng("UIRes/default", 64, 64, 230, 40, 40);  // the bubble's sprite is missing: this stands in
  fs::path dir = assets.root() / "out";
  fs::create_directories(dir);

  const testing::WindowRun run = testing::RunInWindow([&dir] { RunWindow(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "screenshots failed";

  std::ifstream in(dir / "points");
  float w = 0, h = 0, bx = 0, by = 0, px = 0, py = 0;
  int clicks = -1;
  in >> w >> h >> bx >> by >> px >> py >> clicks;
  EXPECT_EQ(w, 540.f);
  EXPECT_EQ(h, 960.f);
  EXPECT_EQ(clicks, 1);
  Screenshot before(dir / "before.png"), after(dir / "after.png");
  ASSERT_TRUE(before.surface && after.surface);
  EXPECT_EQ(before.surface->w, 540);
  ExpectColour(before.At(bx, by), {230, 40, 40}, "the sprite, drawn with the default sprite");
  ExpectColour(before.At(px, py), {51, 191, 77}, "the button before the tap");
  ExpectColour(after.At(px, py), {51, 102, 230}, "the button after the tap");
  ExpectColour(after.At(5, 5), {20, 26, 56}, "the camera's background");
}

// The child: a picture far larger than the pixels it is drawn on (a 1080 x 1440 texture on
// 540 x 720 pixels), which the software renderer must draw in pieces.
[[noreturn]] void RunBigPicture(const fs::path& dir) {
  World world;
  Stage::Options o;
  o.mode = Stage::Mode::Window;
  o.softwareRenderer = true;
  Stage stage(world, o);
  if (!stage.ok()) ::_exit(kWindowSkipped);
  Canvas* canvas = UiFactory::CreateCanvas(world, "Canvas");
  UiFactory::CreateImage(canvas->gameObject(), "Picture", {1080.f, 1440.f}, Color::White(), "Big/Picture");
  for (int i = 0; i < 3; ++i) stage.RunFrame(false);
  ::_exit(stage.SaveScreenshot((dir / "big.png").string()) ? 0 : 1);
}

TEST(WindowTest, APictureFarLargerThanItsPixelsDrawsWholeInTheSoftwareWindow) {
  testing::TempAssets assets;
  assets.AddPng("Big/Picture", 1080, 1440, 40, 180, 90);
  fs::path dir = assets.root() / "out";
  fs::create_directories(dir);
  const testing::WindowRun run = testing::RunInWindow([&dir] { RunBigPicture(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the window run did not finish";
  Screenshot shot(dir / "big.png");
  ASSERT_TRUE(shot.surface);
  // Its middle and, just inside them, its four corners (the picture covers 540 x 720 pixels).
  for (auto [x, y] : std::array<std::array<float, 2>, 5>{{{270, 480}, {2, 122}, {537, 122}, {2, 837}, {537, 837}}})
    ExpectColour(shot.At(x, y), {40, 180, 90}, "the picture");
}

}  // namespace
}  // namespace engine
