/*
 * Turns a component into its name through a switch that covers the whole enumeration and has no
 * default.
 */
#include "map/homeland/HomelandComponent.h"

namespace bubble {

std::string ComponentName(HomelandComponent component) {
  switch (component) {
    case HomelandComponent::None: return "None";
    case HomelandComponent::Background: return "Background";
    case HomelandComponent::House: return "House";
    case HomelandComponent::Pool: return "Pool";
    case HomelandComponent::Door: return "Door";
    case HomelandComponent::Garden: return "Garden";
    case HomelandComponent::Mailbox: return "Mailbox";
    case HomelandComponent::Trod: return "Trod";
  }
  // Reached only by a value outside the enumeration: 9 becomes "9".
  return std::to_string(static_cast<int>(component));
}

}  // namespace bubble
