/*
 * Holds the one SDK object the program shares, making the local implementation only when the slot
 * is empty at the time of use.
 */
#include "services/ads/AdsSDK.h"

#include <utility>

#include "services/ads/LocalAdsSDK.h"

namespace bubble {
namespace {
std::unique_ptr<AdsSDK>& Slot() {
  static std::unique_ptr<AdsSDK> sdk;
  return sdk;
}
}  // namespace

AdsSDK& AdsSDK::Shared() {
  if (!Slot()) Slot() = std::make_unique<LocalAdsSDK>();
  return *Slot();
}

void AdsSDK::Install(std::unique_ptr<AdsSDK> sdk) { Slot() = std::move(sdk); }

}  // namespace bubble
