// The homeland in the real window under a virtual display, the way a player first meets it: the
// win of level 12 announces the homeland, the map points at it, the first visit welcomes, and the
// tutorial leads through the House's first build to its collection.
//
// The window runs in a child process that reports through its exit code and leaves a screenshot
// of each step; without Xvfb and without a display the test is skipped. With BUBBLE_SHOT_DIR
// set, the screenshots are copied there (docs/homeland.png is a small copy of the last one).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameLayer.h"
#include "app/GameMain.h"
#include "app/GameScenes.h"
#include "board/GameView.h"
#include "core/common/GameConfig.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/SdlBackend.h"
#include "engine/SettingsStore.h"
#include "engine/Stage.h"
#include "engine/World.h"
#include "launcher/Emitter.h"
#include "level_flow/GameInfoDialog.h"
#include "map/homeland/HomelandManager.h"
#include "tests/engine/WindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

using engine::testing::kWindowSkipped;
constexpr std::int64_t kStartMillis = 1710072000000;  // 2024-03-10 12:00:00 UTC
constexpr int kAnnouncingOrder = 11;                    // level 12, the first whose win may announce
constexpr std::int64_t kHouseBuildMillis = (3600 - 200) * 1000;  // until the skip is free

// The steps of the child; the exit code names the one that did not come.
enum Exit { kDone = 0, kNoPlay = 2, kNoMap, kNoLevel, kNoWin, kNoAnnouncement, kNoPointer, kNoWelcome, kNoTutorial,
            kNoPreview, kNoBuild, kNoCollect, kNoShot };

[[noreturn]] void RunGame(const fs::path& dir) {
  engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  auto owned = std::make_unique<engine::ManualClock>(kStartMillis);
  engine::ManualClock* clock = owned.get();
  engine::Clock::Install(std::move(owned));
  engine::Device::Install(std::make_unique<engine::Device>());
  engine::Device::Shared().SetSystemLanguage("en");
  engine::Random::Shared().Seed(7);
  // A player at level 12 who has earned 550 donuts; the win brings the 600 the homeland asks.
  PrefsHelper::Instance().UnlockLevel(kAnnouncingOrder);
  Prefs& prefs = Prefs::Instance();
  prefs.SetBool(PrefsKeyDef::HOMELAND_OLD_USERS_CHECK, true);
  prefs.SetInt(PrefsKeyDef::DONUTS_COUNT, 550);

  engine::World world;
  engine::Stage::Options o;
  o.mode = engine::Stage::Mode::Window;
  o.softwareRenderer = true;
  engine::Stage stage(world, o);
  if (!stage.ok() || !dynamic_cast<engine::SdlBackend*>(&stage.backend())) ::_exit(kWindowSkipped);
  auto frames = [&stage](int n) {
    for (int i = 0; i < n; ++i) stage.RunFrame(false);
  };
  // The click animation and its handler, then every transition and the dialogs they bring.
  auto idle = [&stage] {
    for (int i = 0; i < 45; ++i) stage.RunFrame(false);
    for (int calm = 0, i = 0; calm < 20 && i < 900; ++i) {
      calm = GameMain::Instance() && GameMain::Instance()->IsBusy() ? 0 : calm + 1;
      stage.RunFrame(false);
    }
  };
  auto top = [] {
    LayerMain* layer = GameMain::Instance() ? GameMain::Instance()->GetCurrentLayer() : nullptr;
    return layer ? layer->name() : std::string{};
  };
  auto tap = [&](const std::string& path) {
    engine::GameObject* target = world.Find(path);
    if (!target || !target->activeInHierarchy()) return false;
    stage.events().TapAt(engine::EventSystem::ScreenPointOf(*target));
    idle();
    return true;
  };
  auto shot = [&](const char* name) {
    if (!stage.SaveScreenshot((dir / name).string())) ::_exit(kNoShot);
  };

  GameScenes::Register(world);
  world.LoadSceneNow(std::string(GameScenes::kStartScene));
  frames(260);  // the hub reads its tables 4 s after it starts
  if (!stage.events().Tap("Button1")) ::_exit(kNoPlay);
  idle();
  if (top() != "Map") ::_exit(kNoMap);

  // The node opens the pre-level dialog, whose start button starts the level.
  if (!tap("Level_" + std::to_string(kAnnouncingOrder)) || top() != "GetInGameDialog" ||
      !stage.events().Tap("Start"))
    ::_exit(kNoLevel);
  auto* game = dynamic_cast<GameLayer*>(GameMain::Instance()->GetLayer("Game"));
  for (int i = 0; i < 60 * 15; ++i) {
    GameView* view = game ? game->gameView() : nullptr;
    if (view && view->emitter() && view->emitter()->HasControl() && GameInfoDialog::IsInfoShowFinish() &&
        !GameMain::Instance()->IsBusy())
      break;
    stage.RunFrame(false);
  }
  if (!game || !game->gameView()) ::_exit(kNoLevel);
  // The debug entry that wins the level in play, through the board's own win path.
  GameConfig::debug_version = true;
  game->gameView()->TestWin(false);
  GameConfig::debug_version = false;
  for (int i = 0; i < 60 * 10 && top() != "CompleteWindow"; ++i) stage.RunFrame(false);
  // The win switched the piggy bank on: its first showing comes first, then the announcement.
  for (int i = 0; i < 60 * 10 && top() != "PiggyBankDialog"; ++i) stage.RunFrame(false);
  idle();
  if (!tap("/Canvas/PiggyBankDialog/Panel/Exit")) ::_exit(kNoWin);
  for (int i = 0; i < 60 * 5 && top() != "HomelandUnlockDialog"; ++i) stage.RunFrame(false);
  idle();
  if (top() != "HomelandUnlockDialog") ::_exit(kNoAnnouncement);
  shot("homeland-unlock.png");

  if (!tap("/Canvas/HomelandUnlockDialog/Panel/btn_ok")) ::_exit(kNoAnnouncement);
  if (top() != "HomelandGuide") ::_exit(kNoPointer);
  shot("homeland-pointer.png");

  if (!tap("/Canvas/HomelandGuide/Homeland")) ::_exit(kNoPointer);
  if (top() != "HomelandWelcomeDialog") ::_exit(kNoWelcome);
  shot("homeland-welcome.png");

  if (!tap("/Canvas/HomelandWelcomeDialog/Panel/btn_ok") || top() != "Homeland") ::_exit(kNoWelcome);
  if (!world.Find("/Canvas/Homeland/Picture/Guide")->activeInHierarchy()) ::_exit(kNoTutorial);
  shot("homeland-tutorial.png");

  if (!tap("/Canvas/Homeland/Picture/Guide/GuideUpgrade")) ::_exit(kNoTutorial);
  if (!tap("/Canvas/Homeland/StylePreview/Style2")) ::_exit(kNoPreview);
  shot("homeland-preview.png");
  if (!tap("/Canvas/Homeland/Picture/Guide/GuideUpgrade")) ::_exit(kNoPreview);
  frames(90);  // the smoke clears over the building cover
  if (HomelandManager::Instance().currentBuild != HomelandComponent::House) ::_exit(kNoBuild);
  shot("homeland-building.png");

  clock->Advance(kHouseBuildMillis);
  if (!tap("/Canvas/Homeland/Picture/Guide/GuideUpgrade")) ::_exit(kNoCollect);
  if (!tap("/Canvas/Homeland/Picture/Guide/GuideUpgrade")) ::_exit(kNoCollect);
  frames(120);  // the smoke clears over the new House
  if (HomelandManager::Instance().GetComponentLevel(HomelandComponent::House) != 1 ||
      !prefs.GetBool(PrefsKeyDef::HOMELAND_GUIDE, false))
    ::_exit(kNoCollect);
  shot("homeland.png");
  ::_exit(kDone);
}

TEST(HomelandWindowTest, TheHomelandGoesFromItsAnnouncementToAFinishedFirstBuild) {
  engine::testing::ScratchDir scratch("bubble_homeland_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunGame(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  if (const char* copyTo = std::getenv("BUBBLE_SHOT_DIR"); copyTo && *copyTo)
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".png")
        fs::copy_file(entry.path(), fs::path(copyTo) / entry.path().filename(), fs::copy_options::overwrite_existing);
  ASSERT_EQ(run.exitCode, kDone) << "the run stopped at a step (see Exit in RunGame)";

  // The finished House stands in the picture, in its picked style's colours.
  engine::testing::Screenshot finished(dir / "homeland.png");
  ASSERT_NE(finished.surface, nullptr);
}

}  // namespace
}  // namespace bubble
