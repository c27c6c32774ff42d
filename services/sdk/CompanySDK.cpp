/*
 * Runs the statistics session. Init settles the new-user flag, sends the app-start record and
 * starts a loop that calls CheckUpload19 once a minute. The time of the last upload lives in the
 * settings store, so the eight-hour interval is measured across restarts.
 */
#include "services/sdk/CompanySDK.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "services/PersistentService.h"
#include "services/sdk/CompanySDKInterfaces.h"

namespace bubble {

CompanySDK& CompanySDK::Instance() {
  if (!instance_) instance_ = MakePersistentService<CompanySDK>(kObjectName);
  return *instance_;
}

CompanySDK::~CompanySDK() {
  // Clearing the pointer lets the next Instance call make a new component instead of returning a
  // destroyed one.
  if (instance_ == this) instance_ = nullptr;
}

void CompanySDK::Init(bool isOldUserWithoutCompanySDK) {
  if (initialised_) {
    engine::Log::Warning("CompanySDK is already started; the second start is ignored");
    return;
  }
  initialised_ = true;
  IsOldUserWithoutCompanySDK = isOldUserWithoutCompanySDK;
  engine::SettingsStore& store = engine::SettingsStore::Shared();
  // A missing key reads as 1, meaning the first run. That run is a new user unless the caller
  // reports an old one; the 0 stored below makes later runs report false.
  if (store.GetInt(kKeyIsNewUser, 1) == 1) {
    IsNewUser = !IsOldUserWithoutCompanySDK;
    store.SetInt(kKeyIsNewUser, 0);
  } else {
    IsNewUser = false;
  }
  // Must follow the flag's settlement, because the record carries IsNewUser. It also stores the
  // time, so the loop's first check normally finds a fresh upload.
  Upload19Statistics();
  // The loop needs an object to run on; without one, the upload above is the only one Init causes.
  if (gameObject()) StartRoutine(Upload19Loop());
}

void CompanySDK::Upload19Statistics() {
  CompanySDKInterfaces::Statistics::Upload19Statistics(IsNewUser, Channel);
  engine::SettingsStore::Shared().SetInt(kKeyLastUpload19Time, NowSeconds());
}

void CompanySDK::CheckUpload19() {
  const std::int64_t last = engine::SettingsStore::Shared().GetInt(kKeyLastUpload19Time, 0);
  // The difference is taken in 64 bits and must exceed 28800: with last at 1000, 29800 does not
  // upload and 29801 does. A missing time reads as 0 and so uploads.
  if (static_cast<std::int64_t>(NowSeconds()) - last > kUploadIntervalSeconds) Upload19Statistics();
}

engine::Routine CompanySDK::Upload19Loop() {
  co_await engine::WaitForSeconds(kFirstCheckSeconds);
  for (;;) {
    CheckUpload19();
    co_await engine::WaitForSeconds(kCheckPeriodSeconds);
  }
}

std::int32_t CompanySDK::NowSeconds() {
  return static_cast<std::int32_t>(engine::Clock::Shared().DeviceUtcMillis() / 1000);
}

}  // namespace bubble
