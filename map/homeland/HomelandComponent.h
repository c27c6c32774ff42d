#pragma once
// The parts of the homeland and the build state of one of them. The values are stored and
// compared as integers; the names build stored keys.

#include <array>
#include <string>

namespace bubble {

enum class HomelandComponent {
  None = 0,        ///< no build runs
  Background = 1,  ///< not buildable: rises a level when all six buildable parts reached it
  House = 2,
  Pool = 3,
  Door = 4,
  Garden = 5,
  Mailbox = 6,
  Trod = 7,
};

enum class HomelandPartState {
  Idle = 0,       ///< no build on this component
  Upgrading = 1,  ///< its build runs with time left
  Upgraded = 2,   ///< its build's time is over or was skipped; waits for the player to collect it
};

/// The six components the player builds, in value order.
inline constexpr std::array<HomelandComponent, 6> kBuildableComponents{
    HomelandComponent::House,  HomelandComponent::Pool,    HomelandComponent::Door,
    HomelandComponent::Garden, HomelandComponent::Mailbox, HomelandComponent::Trod,
};

/// The enumeration name ("House"); the number as text for a value outside the enumeration.
std::string ComponentName(HomelandComponent component);

}  // namespace bubble
