#pragma once
// Makes the live events' screens and countdowns known to object templates by name, with their
// template fields ("WinningStreakDialog", "ChallengeTipDialog", "DiscountDialog",
// "ActivityCountdown", "ChallengeTimeController", the leaderboards, the item-collect screens and
// the event wheel), and makes the events' scene dialogs layers of
// the stack so that they can be pushed by name.

#include <array>
#include <string_view>

namespace bubble {

class LayerManager;

class EventComponents {
 public:
  /// The events' dialogs the game scene holds from the start and pushes by name.
  static constexpr std::array<std::string_view, 2> kSceneDialogs = {"DiscountDialog", "TurnTableDialog"};

  /// Registers the classes under their names; calling it again changes nothing.
  static void Register();
  /// Makes each scene dialog from its template, inactive and known to the stack. Throws the
  /// resource error of a missing template.
  static void AddSceneDialogs(LayerManager& manager);
};

}  // namespace bubble
