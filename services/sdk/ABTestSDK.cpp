/*
 * Keeps the one shared A/B SDK in a static slot that Shared fills on demand and Install
 * overwrites.
 */
#include "services/sdk/ABTestSDK.h"

#include <utility>

#include "services/sdk/LocalABTestSDK.h"

namespace bubble {
namespace {
// A function-local static is built on first call, so use during static initialisation of other
// units finds a valid, empty slot.
std::unique_ptr<ABTestSDK>& Slot() {
  static std::unique_ptr<ABTestSDK> sdk;
  return sdk;
}
}  // namespace

ABTestSDK& ABTestSDK::Shared() {
  if (!Slot()) Slot() = std::make_unique<LocalABTestSDK>();
  return *Slot();
}

// The previous SDK is destroyed here, so a reference obtained earlier from Shared must not be used
// afterwards.
void ABTestSDK::Install(std::unique_ptr<ABTestSDK> sdk) { Slot() = std::move(sdk); }

}  // namespace bubble
