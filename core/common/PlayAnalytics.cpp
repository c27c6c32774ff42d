/*
 * Hands callers one analytics object, the installed one or else a silent base whose reports do
 * nothing, so reporting code needs no null check.
 */
#include "core/common/PlayAnalytics.h"

namespace bubble {
namespace {
// Being local to a function, the pointer is set up before its first use, even when Install runs
// during static initialization elsewhere.
PlayAnalytics*& Installed() {
  static PlayAnalytics* installed = nullptr;
  return installed;
}
}  // namespace

PlayAnalytics& PlayAnalytics::Shared() {
  static PlayAnalytics silent;
  // Read again on each call, so a reference kept across an Install still leads to the earlier
  // object.
  PlayAnalytics* installed = Installed();
  return installed ? *installed : silent;
}

void PlayAnalytics::Install(PlayAnalytics* reports) { Installed() = reports; }

void PlayAnalytics::Statistic(const std::string&, const std::string&, const std::string&, const std::string&) {}
void PlayAnalytics::OpenAppStatistic() {}
void PlayAnalytics::ProfileSet(const std::vector<KV>&) {}
void PlayAnalytics::RegisterSuperProperties(const std::vector<KV>&) {}
void PlayAnalytics::Track(const std::string&, const std::vector<KV>&) {}
void PlayAnalytics::TrackWithLevelInfo(const std::string&, const std::vector<KV>&) {}
void PlayAnalytics::AttributionEvent(const std::string&) {}
void PlayAnalytics::LevelStart(int, int) {}
std::string PlayAnalytics::CashText() { return {}; }
void PlayAnalytics::UpdateLevelContext() {}
void PlayAnalytics::SetMovesLeft(int) {}
void PlayAnalytics::SetShots(int) {}
void PlayAnalytics::SetPropType(const std::string&) {}
void PlayAnalytics::SetPropNumber(int) {}

}  // namespace bubble
