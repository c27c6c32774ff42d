#pragma once
// What the foundation and the play report to analytics: the maker's operation statistics
// (protocol 103 and the open-app record), event-analytics events and profile properties,
// attribution milestones, the analytics service's level start, and the values of the level that
// the level result event reads. The services implement it; the composition root installs their
// implementation (app/FeatureWiring).
//
// Ownership: Install keeps a pointer it does not own, which must outlive its installation.
// Without one installed every report goes nowhere (this base answers them all), so a board on its
// own (previews, benchmarks, tests of the play) plays without the services. Main thread.

#include <string>
#include <vector>

#include "core/common/KV.h"

namespace bubble {

class PlayAnalytics {
 public:
  virtual ~PlayAnalytics() = default;

  /// The installed reports; this silent base until one is installed.
  static PlayAnalytics& Shared();
  /// Installs `reports` (null: back to the silent base).
  static void Install(PlayAnalytics* reports);

  /// One operation record; callers name the entrance before the tab id.
  virtual void Statistic(const std::string& operationCode, const std::string& statisticsObject,
                         const std::string& entrance, const std::string& tabId);
  /// The open-app record of a start of the game.
  virtual void OpenAppStatistic();
  /// An event-analytics event, plain or with the level context first.
  virtual void Track(const std::string& eventName, const std::vector<KV>& args);
  virtual void TrackWithLevelInfo(const std::string& eventName, const std::vector<KV>& args);
  /// Properties of the player's profile, and properties sent with every later event.
  virtual void ProfileSet(const std::vector<KV>& args);
  virtual void RegisterSuperProperties(const std::vector<KV>& args);
  /// An attribution event (the play remembers which it already sent).
  virtual void AttributionEvent(const std::string& eventType);
  /// The analytics service's level start: the level order and its earlier starts.
  virtual void LevelStart(int levelOrder, int count);
  /// The cash balance as the statistics write it (currency flag, "," and dollars); empty here.
  virtual std::string CashText();

  /// The level context of events, for the level now starting.
  virtual void UpdateLevelContext();
  /// Result values of the level: moves left (at a win, the moves turned into points), shots
  /// taken, and the prop the level counts ("蝎子" scorpions, "锤子" a hammer) with its number.
  virtual void SetMovesLeft(int moves);
  virtual void SetShots(int shots);
  virtual void SetPropType(const std::string& type);
  virtual void SetPropNumber(int number);
};

}  // namespace bubble
