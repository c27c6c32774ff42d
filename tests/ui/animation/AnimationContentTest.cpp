/*
 * Plays the listed animation files from the default resource root on a canvas panel and checks the
 * pose and opacity each one leaves. The parameter table holds the expected end state per file, and
 * one test body starts the animation, steps the world until the end listener runs and compares.
 * Errors logged on the way are collected by the fixture, so a file that logs one while starting
 * fails with that message.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/UiFactory.h"
#include "engine/World.h"
#include "ui/animation/KeyFrameAnimation.h"
#include "ui/animation/UIAnimationManager.h"

namespace bubble {
namespace {

using engine::Vec2;

struct Shipped {
  const char* name;
  float endAlpha;  // opacity factor the animation leaves
  float endScale = 1.f;
  Vec2 endOffset{};  // how far the scale about the centre leaves the pivot
};

class ShippedAnimations : public ::testing::TestWithParam<Shipped> {
 protected:
  void SetUp() override {
    engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot("", nullptr));
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
  }
  // The sink captures the fixture, so it has to be removed before the fixture and its error list
  // are destroyed.
  void TearDown() override { engine::Log::SetSink({}); }

  engine::World world;
  std::vector<std::string> errors;
};

TEST_P(ShippedAnimations, PlayOnAnInterfaceObjectAndEnd) {
  engine::Canvas* canvas = engine::UiFactory::CreateCanvas(world, "Canvas");
  engine::Image* panel = engine::UiFactory::CreateImage(canvas->gameObject(), "Panel", {400.f, 300.f});
  engine::UiFactory::CreateText(panel->gameObject(), "Label", "OK", 40, {200.f, 60.f});
  // With a 400 × 300 panel this pivot puts the centre at (200, -150) from it. Shrinking to 0.85
  // about the centre therefore moves the pivot by 0.15 × (200, -150) = (30, -22.5), the offset
  // listed for dialog_exit.
  panel->rectTransform()->SetPivot({0.f, 1.f});  // an edge-aligned pivot, as aligned buttons have
  engine::GameObject* target = panel->gameObject();
  world.Step(1.0 / 60.0);
  // Read before the start, because starting already applies the first pose.
  const Vec2 rest = target->localPosition();

  int ends = 0;
  auto anim = UIAnimationManager::StartAnimation(GetParam().name, target);
  anim->SetEndListener([&](UIAnimation&) { ++ends; });
  // The streamed message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(anim->GetResPath(), GetParam().name);
  EXPECT_GT(anim->endTime(), 0) << "a shipped animation must end by itself";
  // Gives up after 120 frames, two seconds, and otherwise stops on the frame of the end call.
  for (int f = 0; f < 120 && ends == 0; ++f) world.Step(1.0 / 60.0);
  ASSERT_EQ(ends, 1);
  EXPECT_FALSE(UIAnimationManager::IsAnimating(target));
  // Clicks and enters leave the object at rest; exits leave it faded (and a dialog shrunk about
  // its centre).
  EXPECT_NEAR(target->localScale().x, GetParam().endScale, 1e-4f);
  EXPECT_NEAR(target->localPosition().x, rest.x + GetParam().endOffset.x, 1e-2f);
  EXPECT_NEAR(target->localPosition().y, rest.y + GetParam().endOffset.y, 1e-2f);
  EXPECT_NEAR(UIAnimation::GetAlphaFromComponent(target), GetParam().endAlpha, 1e-4f);
}

// The scene pair runs opposite to the layer pair: scene_exit ends at opacity 1 and scene_enter at
// 0. The file names double as test names, which works because they hold only letters and
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, ShippedAnimations,
                         ::testing::Values(Shipped{"button_click", 1.f}, Shipped{"button_aligned_click", 1.f},
                                           Shipped{"layer_enter", 1.f}, Shipped{"layer_exit", 0.f},
                                           Shipped{"dialog_enter", 1.f}, Shipped{"dialog_exit", 0.f, 0.85f, {30.f, -22.5f}},
                                           Shipped{"scene_exit", 1.f}, Shipped{"scene_enter", 0.f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bubble
