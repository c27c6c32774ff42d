#pragma once
// A world with a headless stage at the 1080 x 1920 reference screen, and small builders for
// interface tests. Interface objects are made with UiFactory; names are what tests tap.

#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "WorldFixture.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Stage.h"
#include "engine/UiFactory.h"

namespace engine::testing {

class UiFixture : public WorldFixture {
 protected:
  UiFixture() { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  /// Names of the objects in the last frame's commands, bottom first (one per object).
  std::vector<std::string> DrawnNames() {
    std::vector<std::string> out;
    const GameObject* last = nullptr;
    for (auto& c : stage.lastFrame().commands())
      if (c.source && c.source != last) {
        out.push_back(c.source->name());
        last = c.source;
      }
    return out;
  }

  RectTransform* Rect(const std::string& name) { return world.Find(name)->GetComponent<RectTransform>(); }

  Stage stage{world};
};

/// A temporary assets folder with PNGs made on the spot; resets the resource root on exit.
class TempAssets {
 public:
  TempAssets() {
    root_ = std::filesystem::temp_directory_path() / ("bubble_assets_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::create_directories(root_);
    Resources::Shared().SetRoot(root_);
  }
  ~TempAssets() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    Resources::Shared().SetRoot("assets");
  }
  /// Writes a PNG of one colour at a resource path.
  void AddPng(const std::string& path, int w, int h, Uint8 r, Uint8 g, Uint8 b, Uint8 a = 255) {
    auto file = root_ / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, a));
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  static inline int counter_ = 0;
  std::filesystem::path root_;
};

}  // namespace engine::testing
