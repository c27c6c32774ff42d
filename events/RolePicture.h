#pragma once
// The launcher character's picture in the event dialogs: the picture `emitter` shows the sprite
// of the character that sits on the launcher now (HomelandManager::GetCurrentRole), at its
// natural size. `roles` holds one sprite path per character (Fox, Hedgehog, Dog).
//
//   RolePicture::Show(emitter.get(), roles);
//
// Takes effect at once; a null picture or a character without a sprite changes nothing.

#include <array>
#include <string>

namespace engine {
class Image;
}

namespace bubble {

class RolePicture {
 public:
  static constexpr std::size_t kRoles = 3;
  using Sprites = std::array<std::string, kRoles>;

  static void Show(engine::Image* emitter, const Sprites& roles);
};

}  // namespace bubble
