#pragma once
// The names of the game-wide events posted on the EventDispatcher.

namespace bubble {

struct EventDef {
  /// The board finished moving to its new position after a shot.
  static constexpr const char* EVENT_SET_BOARD_END = "event_set_board_end";
  /// The play loop ended a round: the shot is resolved, the board moved, staging colours fixed.
  static constexpr const char* EVENT_ROUND_END = "event_round_end";
  /// A level's launcher and board are set up and play begins.
  static constexpr const char* EVENT_GAME_START = "event_game_start";
  /// The level map is shown, or switched between the world map and an event map.
  static constexpr const char* EVENT_ON_MAP_SHOW = "event_on_map_show";
};

}  // namespace bubble
