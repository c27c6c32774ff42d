#include "events/WinEventFeeds.h"

namespace bubble {
namespace {

void NoStars(int) {}

}  // namespace

std::function<void(int)> WinEventFeeds::addRankStars = NoStars;

void WinEventFeeds::Reset() {
  addRankStars = NoStars;
}

}  // namespace bubble
