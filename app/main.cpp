// The game's entry point: parses the command line, opens the window (or runs headless) and runs
// the frame loop.
//
//   bubble                         the window (start scene), until it is closed
//   bubble --headless --frames N   N frames without a window (600 when no count is given)
//   bubble --screenshot F --frames N   writes frame N of the window as the PNG F, then exits
//   bubble --assets DIR            reads packaged content from DIR (exits with 2 when it is missing)
//   bubble --scene NAME            starts in a registered scene instead of the start scene
//                                  (UiAnimation: the interface animations; LayerSample: the layer
//                                  stack and two dialogs; Sample: the engine sample)
//   bubble --sample-languages      shows a line of text in each of the game's six languages
//   bubble --preview-board ID      shows level asset ID laid out on the board
//   bubble --boss-run              a test start: Play is pressed for you and the first level is a
//                                  boss run
//   bubble --play-level ORDER      a test start: Play is pressed for you and the level of that
//                                  0-based order opens (20000..20029: the Christmas levels)

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/BossRunStart.h"
#include "app/LevelStart.h"
#include "app/GameScenes.h"
#include "board/BoardPreview.h"
#include "core/texts/LanguageSampleScene.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SampleScene.h"
#include "engine/Stage.h"
#include "engine/World.h"
#include "ui/animation/UIAnimationSampleScene.h"
#include "ui/layers/LayerSampleScene.h"
#include "services/JavaBridge.h"
#include "services/sdk/NativeSdkStandIn.h"
#include "ui/layers/LayerSampleScene.h"
#include "ui/animation/UIAnimationSampleScene.h"
#ifdef BUBBLE_DEBUG_VERSION
#include "services/debug/TestUI.h"
#endif

namespace {

constexpr long kHeadlessDefaultFrames = 600;  // 10 s at 60 fps

struct Options {
  bool headless = false;
  long frames = -1;  // -1: until quit
  std::string assets;
  std::string screenshot;
  std::string scene;
  long previewLevel = -1;  // -1: no board preview
  bool bossRun = false;
  long playLevel = -1;
};

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string{}; };
    if (a == "--headless") o.headless = true;
    else if (a == "--frames") o.frames = std::strtol(next().c_str(), nullptr, 10);
    else if (a == "--assets") o.assets = next();
    else if (a == "--screenshot") o.screenshot = next();
    else if (a == "--scene") o.scene = next();
    else if (a == "--sample-languages") o.scene = bubble::LanguageSampleScene::kName;
    else if (a == "--preview-board") o.previewLevel = std::strtol(next().c_str(), nullptr, 10);
    else if (a == "--boss-run") o.bossRun = true;
    else if (a == "--play-level") o.playLevel = std::strtol(next().c_str(), nullptr, 10);
    else engine::Log::Warning("Unknown option ", a);
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  Options options = Parse(argc, argv);
  if (std::error_code error; !options.assets.empty() && !std::filesystem::is_directory(options.assets, error)) {
    engine::Log::Error("--assets: the content folder '", options.assets, "' does not exist");
    return 2;
  }
  engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot(options.assets, argc > 0 ? argv[0] : nullptr));
  if (options.headless && !options.screenshot.empty()) {
    engine::Log::Error("--screenshot needs the window: run without --headless (under xvfb-run on a machine without display)");
    return 2;
  }
  if (!options.screenshot.empty() && options.frames < 1) options.frames = 1;
  // Nothing native runs here: what the game would hand to its SDKs is written down instead.
  if (const auto callLog = bubble::JavaBridge::DefaultCallLogPath(); !callLog.empty()) {
    bubble::JavaBridge::SetCallLog(callLog);
    engine::Log::Info("Native SDK calls are written to ", callLog.string());
  }
  if (options.headless && options.frames < 0) options.frames = kHeadlessDefaultFrames;

  engine::World world;
  engine::Stage::Options stageOptions;
  stageOptions.mode = options.headless ? engine::Stage::Mode::Headless : engine::Stage::Mode::Window;
  engine::Stage stage(world, stageOptions);
  if (!stage.ok()) return 1;
  // The native SDKs that answer the game are played here as a local script says (see README).
  bubble::NativeSdkStandIn::Install(world, bubble::NativeSdkStandIn::LoadScript(bubble::NativeSdkStandIn::DefaultScriptPath()));
  engine::SampleScene::Register(world);
  bubble::GameScenes::Register(world);
  bubble::LanguageSampleScene::Register(world);
  bubble::UIAnimationSampleScene::Register(world);
  bubble::LayerSampleScene::Register(world);
  if (options.previewLevel >= 0) {
    bubble::BoardPreview::Register(world, static_cast<int>(options.previewLevel));
    options.scene = bubble::BoardPreview::kName;
  }
  world.LoadSceneNow(options.scene.empty() ? std::string(bubble::GameScenes::kStartScene) : options.scene);
  if (options.bossRun) bubble::BossRunStart::Install(world);
  if (options.playLevel >= 0) bubble::LevelStart::Install(world, static_cast<int>(options.playLevel));
#ifdef BUBBLE_DEBUG_VERSION
  // Only a debug build links the testers' panel in (see services/debug/TestUI.h).
  bubble::TestUI::Install(world);
#endif

  for (long f = 1; options.frames < 0 || f <= options.frames; ++f) {
    bool last = f == options.frames;
    std::string shot = last ? options.screenshot : std::string{};
    bool running = stage.RunFrame(!options.headless, shot);
    if (!running) return last || options.screenshot.empty() ? 0 : 1;
  }
  return 0;
}
