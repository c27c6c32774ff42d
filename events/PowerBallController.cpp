/*
 * Makes the controller on first use; LoadData reads nothing from the settings store.
 */
#include "events/PowerBallController.h"

namespace bubble {

PowerBallController& PowerBallController::Instance() {
  static PowerBallController instance;
  return instance;
}

void PowerBallController::LoadData() { MarkLoaded(); }

}  // namespace bubble
