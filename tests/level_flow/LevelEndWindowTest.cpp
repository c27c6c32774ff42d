// The level's end in the real window under a virtual display: a lost level shows the continue
// offer over the board, and declining it shows the failure screen; a won level shows the win
// screen, which counts its score up, and "Next" returns to the map. Each game runs in a child
// process that reports through files and its exit code; without Xvfb and without a display the
// tests are skipped. With BUBBLE_SHOT_DIR set, the screenshots are copied there (docs/ holds
// small copies).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "board/Bubble.h"
#include "core/common/GameConfig.h"
#include "board/GameView.h"
#include "app/GameLayer.h"
#include "app/GameMain.h"
#include "app/GameScenes.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/SdlBackend.h"
#include "engine/SettingsStore.h"
#include "engine/Stage.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "launcher/Emitter.h"
#include "level_flow/GameInfoDialog.h"
#include "tests/engine/WindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

using engine::testing::kWindowSkipped;
constexpr std::int64_t kStartMillis = 1710072000000;  // 2024-03-10 12:00:00 UTC
constexpr int kClickFrames = 30;

// What a child's game needs before its world: a fresh store, a manual clock, English, a seed.
struct ChildSetUp {
  ChildSetUp() {
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    engine::Clock::Install(std::make_unique<engine::ManualClock>(kStartMillis));
    engine::Device::Install(std::make_unique<engine::Device>());
    engine::Device::Shared().SetSystemLanguage("en");
    engine::Random::Shared().Seed(7);
  }
};

engine::Stage::Options WindowOptions() {
  engine::Stage::Options o;
  o.mode = engine::Stage::Mode::Window;
  o.softwareRenderer = true;
  return o;
}

// The game in a child's window, with the steps its runs share.
class GameRun : ChildSetUp {
 public:
  engine::World world;
  engine::Stage stage{world, WindowOptions()};

  bool Windowed() { return stage.ok() && dynamic_cast<engine::SdlBackend*>(&stage.backend()); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) stage.RunFrame(false);
  }
  bool FramesUntil(const std::function<bool()>& done, int most) {
    for (int i = 0; i < most && !done(); ++i) stage.RunFrame(false);
    return done();
  }
  static bool IdleOn(const char* layer) {
    GameMain* root = GameMain::Instance();
    LayerMain* top = root ? root->GetCurrentLayer() : nullptr;
    return top && top->name() == layer && !root->IsBusy();
  }
  bool Tap(const char* name) {
    Frames(1);
    const bool tapped = stage.events().Tap(name);
    Frames(kClickFrames);
    return tapped;
  }
  static GameView* Board() {
    auto* game = dynamic_cast<GameLayer*>(GameMain::Instance()->GetLayer("Game"));
    return game ? game->gameView() : nullptr;
  }
  /// From the start scene through the pre-level dialog into level 1 until the player may shoot;
  /// 0, or the exit code of the step that failed (2 to 5).
  int EnterFirstLevel() {
    GameScenes::Register(world);
    world.LoadSceneNow(std::string(GameScenes::kStartScene));
    Frames(260);  // the hub reads its tables 4 s after it starts
    if (!stage.events().Tap("Button1")) return 2;
    if (!FramesUntil([] { return GameMain::Instance() && !GameMain::Instance()->IsBusy(); }, 600)) return 3;
    if (!Tap("Level_0")) return 4;
    if (!FramesUntil([] { return IdleOn("GetInGameDialog"); }, 600) || !Tap("Start")) return 4;
    const auto playing = [] {
      GameView* view = Board();
      return view && view->emitter() && view->emitter()->HasControl() && view->emitter()->firstBubble &&
             GameInfoDialog::IsInfoShowFinish() && !GameMain::Instance()->IsBusy();
    };
    return FramesUntil(playing, 60 * 15) ? 0 : 5;
  }
};

// The child: level 1 lost with its last move; a screenshot of the offer, then "Exit" and a
// screenshot of the failure screen. Writes the layers it saw to `report`.
[[noreturn]] void RunLostLevel(const fs::path& dir) {
  GameRun run;
  if (!run.Windowed()) ::_exit(kWindowSkipped);
  std::ofstream report(dir / "report");
  if (const int failed = run.EnterFirstLevel()) ::_exit(failed);

  // The last move misses: the level is lost with bubbles left.
  Emitter* launcher = GameRun::Board()->emitter();
  launcher->SetBubbleCount(1);
  if (!launcher->ShootTowards({-0.2f, 1.f})) ::_exit(6);
  if (!run.FramesUntil([] { return GameRun::IdleOn("BubbleBuyDialog"); }, 60 * 20)) ::_exit(7);
  run.Frames(2);
  if (!run.stage.SaveScreenshot((dir / "continue-offer.png").string())) ::_exit(8);
  report << "offer " << GameMain::Instance()->GetCurrentLayer()->name() << '\n';

  if (!run.Tap("/Canvas/BubbleBuyDialog/Panel/Exit")) ::_exit(9);
  if (!run.FramesUntil([] { return GameRun::IdleOn("FailedDialog"); }, 60 * 5)) ::_exit(10);
  run.Frames(2);
  if (!run.stage.SaveScreenshot((dir / "failure-screen.png").string())) ::_exit(11);
  report << "failure " << GameMain::Instance()->GetCurrentLayer()->name() << '\n';
  report.close();
  ::_exit(0);
}

// The child: level 1 won with three stars by the debug entry; the score text during its count-up
// and at its end, a screenshot, then "Next". Writes what it saw to `report`.
[[noreturn]] void RunWonLevel(const fs::path& dir) {
  GameRun run;
  if (!run.Windowed()) ::_exit(kWindowSkipped);
  std::ofstream report(dir / "report");
  if (const int failed = run.EnterFirstLevel()) ::_exit(failed);
  const auto score = [&run] {
    engine::GameObject* o = run.world.Find("/Canvas/CompleteWindow/Panel/Body/ScoreNumber");
    auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("-");
  };

  GameConfig::debug_version = true;
  GameRun::Board()->TestWin(true);
  GameConfig::debug_version = false;
  if (!run.FramesUntil([] { return GameRun::IdleOn("CompleteWindow"); }, 60 * 10)) ::_exit(6);
  // The body animation starts the count-up; a few frames in, the score is on its way.
  if (!run.FramesUntil([&] { return score() != "0"; }, 60 * 3)) ::_exit(7);
  run.Frames(10);
  report << "counting " << score() << '\n';
  run.Frames(90);
  report << "counted " << score() << '\n';
  if (!run.stage.SaveScreenshot((dir / "win-screen.png").string())) ::_exit(8);
  if (!run.Tap("/Canvas/CompleteWindow/Panel/Next")) ::_exit(9);
  if (!run.FramesUntil([] { return GameRun::IdleOn("Map"); }, 60 * 5)) ::_exit(10);
  report << "after " << GameMain::Instance()->GetCurrentLayer()->name() << '\n';
  report.close();
  ::_exit(0);
}

void CopyShots(const fs::path& dir, std::initializer_list<const char*> shots) {
  if (const char* copyTo = std::getenv("BUBBLE_SHOT_DIR"); copyTo && *copyTo)
    for (const char* shot : shots) fs::copy_file(dir / shot, fs::path(copyTo) / shot, fs::copy_options::overwrite_existing);
}

// The cream of the dialogs' panels, as the screenshot reads it.
bool IsPanel(const std::array<int, 3>& rgb) { return rgb[0] > 200 && rgb[1] > 190 && rgb[2] > 150 && rgb[2] < 230; }

TEST(LevelEndWindowTest, ALostLevelOffersTheContinueAndThenTheFailureScreen) {
  engine::testing::ScratchDir scratch("bubble_level_end_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunLostLevel(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunLostLevel)";
  CopyShots(dir, {"continue-offer.png", "failure-screen.png"});

  std::ifstream in(dir / "report");
  std::string kind, layer, offer, failure;
  while (in >> kind >> layer) (kind == "offer" ? offer : failure) = layer;
  EXPECT_EQ(offer, "BubbleBuyDialog");
  EXPECT_EQ(failure, "FailedDialog");

  for (const char* shot : {"continue-offer.png", "failure-screen.png"}) {
    SCOPED_TRACE(shot);
    engine::testing::Screenshot picture(dir / shot);
    ASSERT_NE(picture.surface, nullptr);
    const int w = picture.surface->w, h = picture.surface->h;
    // The panel in the middle of the screen, the darkened board beside it.
    EXPECT_TRUE(IsPanel(picture.At(w * 0.5f, h * 0.56f)));
    const std::array<int, 3> beside = picture.At(4.f, h * 0.5f);
    EXPECT_FALSE(IsPanel(beside));
    EXPECT_LT(beside[0] + beside[1] + beside[2], 3 * 150) << "the board lies darkened under the dialog";
  }
}

TEST(LevelEndWindowTest, AWonLevelCountsItsScoreUpAndNextReturnsToTheMap) {
  engine::testing::ScratchDir scratch("bubble_win_screen_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunWonLevel(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunWonLevel)";
  CopyShots(dir, {"win-screen.png"});

  std::ifstream in(dir / "report");
  std::string kind, value, counting, counted, after;
  while (in >> kind >> value) (kind == "counting" ? counting : kind == "counted" ? counted : after) = value;
  EXPECT_EQ(after, "Map");
  ASSERT_FALSE(counted.empty());
  EXPECT_GT(std::stoi(counted), 0);
  EXPECT_LT(std::stoi(counting), std::stoi(counted)) << "the score counts up";
  EXPECT_GT(std::stoi(counting), 0);

  engine::testing::Screenshot picture(dir / "win-screen.png");
  ASSERT_NE(picture.surface, nullptr);
  const int w = picture.surface->w, h = picture.surface->h;
  // The third star, gold, at the top of the panel (a three-star win).
  const std::array<int, 3> star = picture.At(w * (0.5f + 220.f / 1080.f), h * (0.5f - (120.f + 120.f + 250.f) / 1920.f));
  EXPECT_GT(star[0], 200);
  EXPECT_GT(star[1], 150);
  EXPECT_LT(star[2], 120) << "gold";
}

}  // namespace
}  // namespace bubble
