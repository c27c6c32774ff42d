// The scene switch: the cover that comes in as a switch starts and goes in the entered scene,
// and the loading scene that counts its progress to 100 before the scene it leads to takes over;
// and a world background sized to the camera's view.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include <SDL.h>

#include "app/GameScenes.h"
#include "core/common/Globe.h"
#include "core/resources/LoadScene.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "tests/fixtures/ShippedAssets.h"
#include "ui/animation/UIAnimationManager.h"
#include "ui/layers/SceneUtil.h"

namespace bubble {
namespace {

// A fixed step of a sixtieth of a second turns frame counts into known times, so Frames(30) below
// is half a second.
constexpr double kFrame = 1.0 / 60.0;

// The switch keeps its state in statics of SceneUtil and Globe, which outlive the World built for
// each test. SetUp and TearDown therefore both reset them, so that neither an earlier test nor a
// failed one leaves its colour or flag behind.
class SceneSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::Shared().SetRoot(testing::ShippedAssets());
    ResetSwitch();
    GameScenes::Register(world);
    world.RegisterScene("Start", [](engine::World& w) { w.CreateObject("StartRoot"); });
    // The builder reports the entry itself, after the root exists. What the tests expect of an
    // entered Target, such as the colour being reset, rests on this call.
    world.RegisterScene("Target", [](engine::World& w) {
      w.CreateObject("TargetRoot");
      SceneUtil::HandleSceneEntered();
    });
    // The loading scene takes its destination from here: the first test passes only the loading
    // scene to GotoScene and still ends in "Target".
    Globe::nextSceneName = "Target";
    world.LoadSceneNow("Start");
  }
  void TearDown() override {
    Globe::nextSceneName = std::string(GameScenes::kGameScene);
    ResetSwitch();
  }
  static void ResetSwitch() {
    SceneUtil::sSceneMaskColor = SceneUtil::sDefaultMaskColor;
    SceneUtil::sSceneMaskOn = false;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  // Looks the cover up afresh on each call and gives null when there is none, so comparing the
  // result with an earlier pointer shows whether the same object is still there.
  engine::GameObject* Cover() const { return world.Find("/SceneSwitcher(Clone)"); }

  engine::World world;
};

TEST_F(SceneSwitchTest, TheCoverComesInGoesInTheEnteredSceneAndTheLoadingViewCountsToAHundred) {
  // An opaque colour is needed to get a cover at all; the next test shows that alpha 0 makes none.
  SceneUtil::sSceneMaskColor = {0.f, 0.f, 0.f, 1.f};
  // The last argument is wrapped in std::string on purpose. It is kept in a std::any, and the
  // any_cast to std::string below would throw if a plain character pointer had been stored.
  SceneUtil::GotoScene(std::string(LoadScene::kSceneName), "Start", 7, std::string("from the test"));
  EXPECT_EQ(SceneUtil::sceneName, LoadScene::kSceneName);
  EXPECT_EQ(SceneUtil::fromSceneName, "Start");
  EXPECT_EQ(SceneUtil::sceneArg, 7);
  EXPECT_EQ(std::any_cast<std::string>(SceneUtil::sceneData), "from the test");
  engine::GameObject* cover = Cover();
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(cover->activeSelf());
  EXPECT_TRUE(SceneUtil::sSceneMaskOn);
  EXPECT_EQ(cover->Find("mask")->GetComponent<engine::Image>()->color().r, 0.f) << "the switch's own colour";
  EXPECT_TRUE(UIAnimationManager::IsAnimating(cover)) << "coming in";

  // The background load is ready a frame later and takes over at that frame's end.
  Frames(2);
  ASSERT_EQ(world.activeScene(), LoadScene::kSceneName);
  EXPECT_EQ(Cover(), cover) << "the cover outlives the switch";
  // The flag is already off while the cover is still animating out, so it must not be read as "no
  // cover is visible".
  EXPECT_FALSE(SceneUtil::sSceneMaskOn);
  EXPECT_EQ(SceneUtil::sSceneMaskColor.r, SceneUtil::sDefaultMaskColor.r) << "the next switch has the default";
  EXPECT_TRUE(UIAnimationManager::IsAnimating(cover)) << "going";
  // Half a second is enough for the outgoing animation. The cover is then inactive but not
  // destroyed, which is why the pointer can still be used.
  Frames(30);
  EXPECT_FALSE(cover->activeSelf()) << "hidden once it has gone";

  auto* view = world.FindObjectOfType<LoadScene>();
  ASSERT_NE(view, nullptr);
  auto* bar = view->progress.get();
  auto* text = view->loadingText.get();
  ASSERT_TRUE(bar && text);
  // About thirty frames have passed since the loading scene took over, so at one step a frame the
  // count lies between these two limits.
  EXPECT_GT(view->shown(), 0);
  EXPECT_LT(view->shown(), 50) << "one step a frame";
  while (world.activeScene() == LoadScene::kSceneName && view->shown() < 50) Frames(1);
  // Steps of one cannot jump over 50, so the loop above stops exactly there and the bar stands at
  // 50 / 100 = 0.5.
  EXPECT_NEAR(bar->fillAmount(), 0.5f, 1e-4f);
  EXPECT_EQ(text->text(), "50%");
  int last = view->shown();
  // The view goes with its scene, so the scene is checked before each read of the view, and the
  // count is saved before the step that may end it. About fifty steps remain; the limit of 200
  // makes a stuck load fail instead of hanging.
  for (int f = 0; f < 200 && world.activeScene() == LoadScene::kSceneName; ++f) {
    last = view->shown();
    Frames(1);
  }
  EXPECT_EQ(world.activeScene(), "Target");
  EXPECT_EQ(last, 100) << "the view shows 100% before the scene takes over";
  EXPECT_NE(world.Find("TargetRoot"), nullptr);
}

TEST_F(SceneSwitchTest, ATransparentCoverColourSwitchesWithoutACover) {
  SceneUtil::sSceneMaskColor = {1.f, 1.f, 1.f, 0.f};
  SceneUtil::GotoScene("Target");
  EXPECT_FALSE(SceneUtil::sSceneMaskOn);
  EXPECT_EQ(Cover(), nullptr);
  // The one-argument form must clear the origin, since the fixture does not reset it and an
  // earlier test may have left "Start" there.
  EXPECT_TRUE(SceneUtil::fromSceneName.empty());
  Frames(2);
  EXPECT_EQ(world.activeScene(), "Target");
  EXPECT_EQ(SceneUtil::sSceneMaskColor.a, 1.f) << "the entered scene resets the colour";
  EXPECT_EQ(Cover(), nullptr);
}

TEST(FullScreenBackgroundTest, SpansTheViewAcrossKeepsItsShapeAndMeetsTheTop) {
  engine::World world;
  engine::GameObject* cam = world.CreateObject("Main Camera");
  auto* camera = cam->AddComponent<engine::Camera>();
  // The orthographic size is half the view's height, so 10 gives 20 units of height, and a 1000 by
  // 2000 screen gives 20 * 1000 / 2000 = 10 across.
  camera->SetOrthographicSize(10.f);
  engine::Screen::SetSize(1000, 2000);
  // A picture twice as tall as wide: 100 x 200 pixels, one by two world units.
  std::shared_ptr<SDL_Surface> pixels(SDL_CreateRGBSurfaceWithFormat(0, 100, 200, 32, SDL_PIXELFORMAT_RGBA32),
                                      SDL_FreeSurface);
  engine::GameObject* bg = world.CreateObject("Background");
  bg->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite::Create(pixels, {0.f, 0.f, 100.f, 200.f}, "bg"));
  // A depth other than zero shows that fitting the background leaves z as it was.
  bg->SetZ(5.f);
  SceneUtil::SetFullScreenBackground(bg, camera);
  // The view is 20 high and 10 across; the picture becomes 10 by 20, its top at the view's top.
  EXPECT_NEAR(bg->localScale().x, 10.f, 1e-4f);
  EXPECT_NEAR(bg->localScale().y, 10.f, 1e-4f);
  EXPECT_NEAR(bg->localPosition().y, 0.f, 1e-4f);
  EXPECT_EQ(bg->z(), 5.f);

  engine::Screen::SetSize(2000, 2000);  // a square view: the picture reaches below it
  SceneUtil::SetFullScreenBackground(bg, camera);
  EXPECT_NEAR(bg->localScale().x, 20.f, 1e-4f);
  // The view is now 20 by 20, so the picture is scaled by 20 to 20 by 40. With its top at the
  // view's top, +10, its centre lies at 10 - 20 = -10.
  EXPECT_NEAR(bg->localPosition().y, (20.f - 40.f) * 0.5f, 1e-4f);

  // The bare object has no SpriteRenderer, so there is no picture to measure.
  EXPECT_THROW(SceneUtil::SetFullScreenBackground(world.CreateObject("Bare"), camera), MissingComponentError);
  // The screen size is not part of the World, so without this later tests would start with the
  // square view.
  engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

}  // namespace
}  // namespace bubble
