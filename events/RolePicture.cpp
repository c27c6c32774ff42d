/*
 * Puts the current launcher character's sprite on a dialog picture.
 */
#include "events/RolePicture.h"

#include "engine/Image.h"
#include "map/homeland/HomelandManager.h"

namespace bubble {

void RolePicture::Show(engine::Image* emitter, const Sprites& roles) {
  if (!emitter) return;
  // A negative role wraps to a huge index here, so the single bounds check below rejects it too.
  const auto role = static_cast<std::size_t>(HomelandManager::Instance().GetCurrentRole());
  if (role >= roles.size() || roles[role].empty()) return;
  emitter->SetSprite(roles[role]);
  emitter->SetNativeSize();
}

}  // namespace bubble
