/*
 * Keeps a state number and uses it as an index into the sprites when it changes.
 */
#include "ui/widgets/SpriteGroup.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace bubble {

void SpriteGroup::SetState(int value) {
  if (value != _state) {
    if (auto* image = gameObject()->GetComponent<engine::Image>()) {
      if (value >= 0 && value < static_cast<int>(m_Sprites.size()))
        image->SetSprite(m_Sprites[static_cast<std::size_t>(value)]);
      else
        engine::Log::Error("SpriteGroup on ", gameObject()->name(), " has no sprite for state ", value);
    }
  }
  // Stored even when no sprite matched, so repeating the same bad value logs the error once.
  _state = value;
}

}  // namespace bubble
