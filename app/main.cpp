// The game's entry point: parses the command line and runs the frame loop.

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"

namespace {

struct Options {
  bool headless = false;
  long frames = -1;  // -1: until quit
  std::string assets;
  std::string screenshot;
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
    else engine::Log::Warning("Unknown option ", a);
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  Options options = Parse(argc, argv);
  engine::World world;
  constexpr double kFixedFrame = 1.0 / 60.0;
  if (!options.headless) engine::Log::Info("No window yet: running headless");
  for (long f = 0; (options.frames < 0 || f < options.frames) && !world.quitRequested(); ++f) {
    world.Step(kFixedFrame);
    if (options.frames < 0 && f >= 600) break;
  }
  return 0;
}
