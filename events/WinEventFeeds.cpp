#include "events/WinEventFeeds.h"

namespace bubble {
namespace {

int sSnowTotal = 0;

void Nothing() {}
int SnowTotal() { return sSnowTotal; }
void CountSnow(int snow) {
  WinEventFeeds::snowLevelCount = snow;
  sSnowTotal += snow;
}

}  // namespace

std::function<void()> WinEventFeeds::countPowerBallLevel = Nothing;
std::function<int()> WinEventFeeds::snowBalance = SnowTotal;
std::function<void(int)> WinEventFeeds::addLevelSnow = CountSnow;

void WinEventFeeds::Reset() {
  sSnowTotal = 0;
  snowLevelCount = 0;
  countPowerBallLevel = Nothing;
  snowBalance = SnowTotal;
  addLevelSnow = CountSnow;
}

}  // namespace bubble
