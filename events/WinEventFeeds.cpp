/*
 * Holds a replaceable callback that defaults to a no-op, so it stays callable.
 */
#include "events/WinEventFeeds.h"

namespace bubble {
namespace {

void Nothing() {}

}  // namespace

std::function<void()> WinEventFeeds::countPowerBallLevel = Nothing;

void WinEventFeeds::Reset() { countPowerBallLevel = Nothing; }

}  // namespace bubble
