#pragma once
// What every live event answers to its entry on the level map, and the screens the map opens
// through it. Both event bases derive from it: the rotation events (ActivityBase) and the
// self-scheduled ones (NormalActivityBase<T>: golden egg, star-rank league, power ball,
// Christmas). The map (MapLayer's event entries) refreshes an event, shows its entry by the
// answer, counts its time down, and opens the event's screens through ShowScreen, so an event
// wires its own dialogs by overriding the slots, and the map never names an event's dialog.
//
// An event that has no screen of a kind (yet) answers false; the map then opens nothing for an
// automatic pop-up, and says "coming soon" for a tap on the entry. Main thread only.

#include <cstdint>
#include <string>

namespace bubble {

class MapLayer;

class ActivityMapSlots {
 public:
  /// The screens of an event that the map opens.
  enum class Screen {
    Main,          // the event's own dialog (its entry's tap, its first look)
    Announcement,  // the one-time notice that the event has started
    EndReward,     // the reward of a finished turn
    Help,          // the help pages (Christmas)
    Rank,          // the leaderboard (Christmas, after a special level)
    Store,         // the event's shop (Christmas)
    GroupChange,   // the league-change notice (star rank)
    Final,         // the final reward screen of a finished league (star rank)
    Pick,          // the power-ball pick
    Draw,          // the power-ball draw result
  };

  virtual ~ActivityMapSlots() = default;

  /// Refreshes the event and answers the seconds left of its turn: above 0 open; 0 or less
  /// closed, over or locked (-1).
  virtual std::int64_t InitActivity() = 0;
  /// Seconds left of the turn without refreshing it (same answers).
  virtual std::int64_t CheckRemainTime() const = 0;

  /// The language key of the event's name, for its entry; empty when it has none.
  virtual std::string TitleKey() const { return {}; }
  /// Opens the event's `screen` over `map` (null when not opened from the map); false when the
  /// event has no such screen yet, or it chose not to open.
  virtual bool ShowScreen(Screen /*screen*/, MapLayer* /*map*/) { return false; }
  /// Whether the event itself has `screen` due for the map: its first look (Main), its
  /// announcement, its league change, the end reward or a power-ball pick or draw. The screen
  /// takes what is due when it opens.
  virtual bool ScreenDue(Screen /*screen*/) const { return false; }
  /// The number the entry shows on its badge (the boss's free runs today, the golden egg's
  /// hammers, the player's place in the league); 0 hides the badge.
  virtual int EntryBadge() const { return 0; }
};

}  // namespace bubble
