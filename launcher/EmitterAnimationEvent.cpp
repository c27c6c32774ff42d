/*
 * Binds the four animation message names of a launcher part to its relay methods, dropping the
 * message text because listeners take no arguments.
 */
#include "launcher/EmitterAnimationEvent.h"

#include <string>

namespace bubble {

void EmitterAnimationEvent::Awake() {
  ListenMessage(kBigSwapBubbleEnd, [this](const std::string&) { BigSwapBubbleEnd(); });
  ListenMessage(kSmallSupplyEnd, [this](const std::string&) { SmallSupplyEnd(); });
  ListenMessage(kBasketSupplyEnd, [this](const std::string&) { BasketSupplyEnd(); });
  ListenMessage(kBigCancelAim, [this](const std::string&) { BigCancelAim(); });
}

}  // namespace bubble
