#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Log.h"

int main(int argc, char** argv) {
  int frames = -1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[++i]);
  }
  engine::Log::Info("bubble: ", frames, " frames");
  return 0;
}
