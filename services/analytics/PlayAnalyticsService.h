#pragma once
// The foundation's and the play's analytics reports delivered to the services: operation records to the maker's
// statistics, events to event analytics, milestones to attribution, the level start to the
// analytics service and the level's values to the analytics model.
//
// Ownership: the composition root keeps one (Shared) and installs it as the play's reports.

#include "core/common/PlayAnalytics.h"

namespace bubble {

class PlayAnalyticsService : public PlayAnalytics {
 public:
  /// The one service object for the process.
  static PlayAnalyticsService& Shared();

  void Statistic(const std::string& operationCode, const std::string& statisticsObject, const std::string& entrance,
                 const std::string& tabId) override;
  void OpenAppStatistic() override;
  void Track(const std::string& eventName, const std::vector<KV>& args) override;
  void TrackWithLevelInfo(const std::string& eventName, const std::vector<KV>& args) override;
  void ProfileSet(const std::vector<KV>& args) override;
  void RegisterSuperProperties(const std::vector<KV>& args) override;
  void AttributionEvent(const std::string& eventType) override;
  void LevelStart(int levelOrder, int count) override;
  std::string CashText() override;
  void UpdateLevelContext() override;
  void SetMovesLeft(int moves) override;
  void SetShots(int shots) override;
  void SetPropType(const std::string& type) override;
  void SetPropNumber(int number) override;
};

}  // namespace bubble
