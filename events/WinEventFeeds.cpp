#include "events/WinEventFeeds.h"

namespace bubble {
namespace {

void NoStars(int) {}
void Nothing() {}

}  // namespace

std::function<void(int)> WinEventFeeds::addRankStars = NoStars;
std::function<void()> WinEventFeeds::countPowerBallLevel = Nothing;

void WinEventFeeds::Reset() {
  addRankStars = NoStars;
  countPowerBallLevel = Nothing;
}

}  // namespace bubble
