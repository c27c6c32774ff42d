#include "events/WinEventFeeds.h"

namespace bubble {
namespace {

int sSnowTotal = 0;

int NoBuff() { return -1; }
bool Locked() { return true; }
void NoStars(int) {}
void Nothing() {}
int SnowTotal() { return sSnowTotal; }
void CountSnow(int snow) {
  WinEventFeeds::snowLevelCount = snow;
  sSnowTotal += snow;
}

}  // namespace

std::function<int()> WinEventFeeds::winningBuff = NoBuff;
std::function<bool()> WinEventFeeds::starRankLocked = Locked;
std::function<void(int)> WinEventFeeds::addRankStars = NoStars;
std::function<bool()> WinEventFeeds::powerBallLocked = Locked;
std::function<void()> WinEventFeeds::countPowerBallLevel = Nothing;
std::function<int()> WinEventFeeds::snowBalance = SnowTotal;
std::function<void(int)> WinEventFeeds::addLevelSnow = CountSnow;

void WinEventFeeds::Reset() {
  sSnowTotal = 0;
  snowLevelCount = 0;
  winningBuff = NoBuff;
  starRankLocked = Locked;
  addRankStars = NoStars;
  powerBallLocked = Locked;
  countPowerBallLevel = Nothing;
  snowBalance = SnowTotal;
  addLevelSnow = CountSnow;
}

}  // namespace bubble
