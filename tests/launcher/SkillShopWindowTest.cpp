// The skill-bubble upgrade screen in the real window under a virtual display: the map's skill
// button opens it and a tap on a row's button buys the upgrade. The window runs in a child
// process that reports through files and its exit code; without Xvfb and without a display the
// test is skipped. With BUBBLE_SHOT_DIR set, the screenshot is copied there (docs/ holds a small
// copy).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/GameMain.h"
#include "app/GameScenes.h"
#include "core/common/GameData.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/EventSystem.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/SdlBackend.h"
#include "engine/SettingsStore.h"
#include "engine/Stage.h"
#include "engine/World.h"
#include "tests/engine/WindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

using engine::testing::kWindowSkipped;
constexpr std::int64_t kStartMillis = 1710072000000;  // 2024-03-10 12:00:00 UTC
constexpr int kClickFrames = 30;
constexpr int kCoins = 500;

// The child: a player past level 30 with 500 coins sees the black hole announced when level 51
// unlocks (screenshot), opens the upgrade screen from the map (screenshot), then buys the
// two-colour bubble's upgrade. Writes the grades and coins to `report`.
[[noreturn]] void RunShop(const fs::path& dir) {
  engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  engine::Clock::Install(std::make_unique<engine::ManualClock>(kStartMillis));
  engine::Device::Install(std::make_unique<engine::Device>());
  engine::Device::Shared().SetSystemLanguage("en");
  engine::Random::Shared().Seed(7);
  PrefsHelper::SetMaxUnlockedLevelId(30);
  Prefs::Instance().SetInt(PrefsKeyDef::COINS_NUM, kCoins);

  engine::World world;
  engine::Stage::Options o;
  o.mode = engine::Stage::Mode::Window;
  o.softwareRenderer = true;
  engine::Stage stage(world, o);
  if (!stage.ok() || !dynamic_cast<engine::SdlBackend*>(&stage.backend())) ::_exit(kWindowSkipped);
  std::ofstream report(dir / "report");
  auto frames = [&stage](int n) {
    for (int i = 0; i < n; ++i) stage.RunFrame(false);
  };
  auto framesUntil = [&stage](const std::function<bool()>& done, int most) {
    for (int i = 0; i < most && !done(); ++i) stage.RunFrame(false);
    return done();
  };
  auto idleOn = [](const char* layer) {
    GameMain* root = GameMain::Instance();
    LayerMain* top = root ? root->GetCurrentLayer() : nullptr;
    return top && top->name() == layer && !root->IsBusy();
  };
  auto tap = [&](const char* name) {
    frames(1);
    const bool tapped = stage.events().Tap(name);
    frames(kClickFrames);
    return tapped;
  };

  GameScenes::Register(world);
  world.LoadSceneNow(std::string(GameScenes::kStartScene));
  frames(260);  // the hub reads its tables 4 s after it starts
  if (!stage.events().Tap("Button1")) ::_exit(2);
  if (!framesUntil([&] { return idleOn("Map"); }, 600)) ::_exit(3);
  // Level 51 unlocks: the black hole is announced over the map.
  PrefsHelper::Instance().UnlockLevel(50);
  if (!framesUntil([&] { return idleOn("SkillUnlockDialog"); }, 600)) ::_exit(8);
  frames(30);  // its picture shows
  if (!stage.SaveScreenshot((dir / "skill-unlock.png").string())) ::_exit(9);
  if (!tap("/Canvas/SkillUnlockDialog/Panel/btn_ok")) ::_exit(10);
  if (!framesUntil([&] { return idleOn("Map"); }, 600)) ::_exit(11);
  if (!tap("SkillButton")) ::_exit(4);
  if (!framesUntil([&] { return idleOn("SkillBubbleDialog"); }, 600)) ::_exit(5);
  frames(30);  // the rows' pictures show
  if (!stage.SaveScreenshot((dir / "skill-shop.png").string())) ::_exit(6);
  if (!tap("/Canvas/SkillBubbleDialog/Panel/Content/Row1/Buy1")) ::_exit(7);
  const auto& grades = GameData::Instance().skillBubbleGrade;
  report << grades[0] << ' ' << grades[2] << ' ' << PrefsHelper::Instance().GetCoins() << '\n';
  report.close();
  ::_exit(0);
}

TEST(SkillShopWindowTest, AnUnlockIsAnnouncedAndTheMapsSkillButtonOpensTheUpgradeScreenWhereAnUpgradeIsBought) {
  engine::testing::ScratchDir scratch("bubble_skill_shop_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunShop(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunShop)";
  if (const char* copyTo = std::getenv("BUBBLE_SHOT_DIR"); copyTo && *copyTo)
    for (const char* shot : {"skill-unlock.png", "skill-shop.png"})
      fs::copy_file(dir / shot, fs::path(copyTo) / shot, fs::copy_options::overwrite_existing);

  std::ifstream in(dir / "report");
  int grade = -1, blackHole = -1, coins = -1;
  in >> grade >> blackHole >> coins;
  EXPECT_EQ(grade, 2) << "the two-colour bubble went from grade 1 to 2";
  EXPECT_EQ(blackHole, 1) << "the black hole unlocked";
  EXPECT_EQ(coins, kCoins - 100);

  engine::testing::Screenshot picture(dir / "skill-shop.png");
  ASSERT_NE(picture.surface, nullptr);
  const int w = picture.surface->w, h = picture.surface->h;
  const std::array<int, 3> panel = picture.At(w * 0.07f, h * 0.5f);
  EXPECT_GT(panel[0] + panel[1] + panel[2], 3 * 190) << "the cream margin of the screen's panel";
}

}  // namespace
}  // namespace bubble
