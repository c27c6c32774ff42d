// The win screen's five-level progress strip.

#include "engine/GameObject.h"
#include "level_flow/CompleteWindow.h"

namespace bubble {

void CompleteWindow::InitProgress() {
  // interim: the five-level progress strip with the avatar comes with the strip's own work; until
  // then the strips, the avatar and the treasure effect stay hidden.
  characterIndex = levelOrder % 5;
  needChangeProgress = needShowCharacter = false;
  for (const engine::Handle<engine::GameObject>* part : {&progress1, &progress2, &character, &treasureEffect})
    if (engine::GameObject* object = part->get()) object->SetActive(false);
}

}  // namespace bubble
