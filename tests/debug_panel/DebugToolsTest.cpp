// The debug build's small tools: the menu button that shows and hides a panel, the frame-rate
// display, the in-app console with the log's last lines, and the velocity display.

#include <gtest/gtest.h>

#include <string>

#include "core/common/GameConfig.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "services/debug/DebugConsole.h"
#include "services/debug/DebugUtils/Logger.h"
#include "services/debug/DebugUtils/Stats.h"
#include "services/debug/DebugUtils/VelocityIndicator.h"
#include "services/debug/TestMenu.h"
#include "tests/fixtures/LogCapture.h"

namespace bubble {
namespace {

class DebugToolsTest : public ::testing::Test {
 protected:
  void SetUp() override { world.MakeCurrent(); }
  // Steps have a fixed length of 1/60 s, so times in these tests can be counted in frames: a
  // quarter second is 15.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
  }
  engine::World world;
};

TEST_F(DebugToolsTest, TheMenuStartsAsSetAndEachPressFlipsThePanel) {
  engine::GameObject* panel = world.CreateObject("Panel");
  auto* menu = world.CreateObject("Menu")->AddComponent<TestMenu>();
  menu->panel = panel;
  // Set before the first step, because the panel is expected to be hidden as soon as that step has
  // run.
  menu->panelDefaultState = false;
  Step();
  EXPECT_FALSE(panel->activeSelf());
  menu->OnButtonClick();
  EXPECT_TRUE(panel->activeSelf());
  menu->OnButtonClick();
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(DebugToolsTest, TheFrameRateIsMeasuredEveryQuarterSecond) {
  engine::GameObject* shown = world.CreateObject("Shown");
  auto* text = shown->AddComponent<engine::Text>();
  auto* stats = shown->AddComponent<DebugUtils::Stats>();
  stats->m_Text = text;
  // This one gets no text to write to. The lookup at the end finds a Text on its object all the
  // same, so Stats supplies one itself, and its wording differs: "FPS: 60" without decimals.
  auto* bare = world.CreateObject("Bare")->AddComponent<DebugUtils::Stats>();
  Step(10);
  EXPECT_EQ(text->text(), "") << "not a quarter second yet";
  // The first 10 frames make about 0.17 s, too short for a measurement; with these 30 the total is
  // about 0.67 s.
  Step(30);
  EXPECT_NEAR(stats->frameRate(), 60.0, 1.0);
  EXPECT_EQ(text->text().rfind("FPS:", 0), 0u);
  // Only the length is compared, which fixes two decimals without demanding exact digits from a
  // measured rate.
  EXPECT_EQ(text->text().size(), std::string("FPS:60.00").size()) << text->text();
  EXPECT_EQ(bare->gameObject()->GetComponent<engine::Text>()->text(), "FPS: 60");
}

TEST_F(DebugToolsTest, TheConsoleKeepsTheLastLinesWhileItIsOpen) {
  DebugConsole::Toggle(world);
  DebugConsole* console = DebugConsole::Instance();
  ASSERT_NE(console, nullptr);
  DebugUtils::Logger::Print("Map", "hello");
  // Enough lines to fill the console, so its size must stop at kLines with the newest line at the
  // back.
  for (int i = 0; i < 50; ++i) engine::Log::Warning("line ", i);
  Step();
  EXPECT_EQ(console->lines().size(), DebugConsole::kLines);
  EXPECT_EQ(console->lines().back(), "line 49");
  EXPECT_NE(world.Find("DebugConsole/Pane/Lines")->GetComponent<engine::Text>()->text().find("line 49"), std::string::npos);
  // The second toggle closes the console. Its instance is checked after a step, once the removal
  // has had a frame to complete.
  DebugConsole::Toggle(world);
  Step();
  EXPECT_EQ(DebugConsole::Instance(), nullptr);
  test::LogCapture log;  // the log's sink is free again
  DebugUtils::Logger::Print("Map", "hello");
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"[Map]: hello"});
}

TEST_F(DebugToolsTest, TheVelocityShowsTheParentsMovementOnItsAxes) {
  engine::GameObject* body = world.CreateObject("Body");
  engine::GameObject* indicator = world.CreateObject("Indicator");
  // The indicator is a child of the moving body and has its own children X and Y, one line each.
  // All are in place before the component is added.
  indicator->SetParent(body);
  engine::GameObject* x = world.CreateObject("X");
  x->SetParent(indicator);
  auto* lineX = x->AddComponent<engine::LineRenderer>();
  engine::GameObject* y = world.CreateObject("Y");
  y->SetParent(indicator);
  auto* lineY = y->AddComponent<engine::LineRenderer>();
  auto* velocity = indicator->AddComponent<DebugUtils::VelocityIndicator>();
  Step();
  // Each frame moves the body by 0.5 and -0.25 units in 1/60 s, which gives 30 and -15 units per
  // second. The lines are drawn at a tenth of that, so they end at 3 and -1.5.
  for (int i = 0; i < 3; ++i) {
    body->SetPosition(body->position() + engine::Vec2{0.5f, -0.25f});
    Step();
  }
  EXPECT_NEAR(velocity->velocity().x, 30.f, 1e-2);
  EXPECT_NEAR(velocity->velocity().y, -15.f, 1e-2);
  ASSERT_EQ(lineX->positions().size(), 2u);
  EXPECT_NEAR(lineX->positions()[1].x, 3.f, 1e-3);
  EXPECT_NEAR(lineY->positions()[1].y, -1.5f, 1e-3);
}

}  // namespace
}  // namespace bubble
