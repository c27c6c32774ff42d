/*
 * Sends the star's grade upwards as decimal text when a pointer enters, without needing a
 * reference to the row.
 */
#include "ui/dialogs/StarClickHandler.h"

#include <string>

#include "engine/GameObject.h"
#include "ui/dialogs/StarChanging.h"

namespace bubble {

void StarClickHandler::OnPointerEnter(engine::PointerEventData&) {
  gameObject()->SendMessageUpwards(StarChanging::kChangeStarMessage, std::to_string(Grade));
}

}  // namespace bubble
