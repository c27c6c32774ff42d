/*
 * Requests A/B values from the SDK on timers, copies the answers into the settings store and
 * serves reads from there. Init keeps the known keys and starts two routines, which both send
 * through Fetch. The answer comes back as a message to OnFetchFinish, which updates the cache
 * before it runs the caller's action, so the action already reads the new values. GetStringValue
 * and GetIntValue know only the keys in Defaults and so need Init first; the static CachedValue
 * and CachedInt do not.
 */
#include "services/sdk/ABTestManager.h"

#include <limits>
#include <stdexcept>

#include "core/prefs/PrefsKeyDef.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/ABTestSDK.h"
#include "services/sdk/RemoteValueText.h"

namespace bubble {
namespace {

// Writes, deletions and reads of the cache all build their key here; a changed prefix would cut
// off the values already stored.
std::string CacheKey(const std::string& key) { return PrefsKeyDef::GAMEHALVIKREMOTECONFIG_LOCALDATA_PREFIX + key; }

std::int64_t NowSeconds() { return engine::Clock::Shared().DeviceUtcSeconds(); }

}  // namespace

ABTestManager& ABTestManager::Instance() {
  if (ABTestManager* manager = sInstance.get()) return *manager;
  engine::World* world = engine::World::Current();
  // The method returns a reference and cannot report a missing world by null, so it throws.
  if (!world) throw std::logic_error("ABTestManager: no world to make the A/B manager in");
  return *world->CreateObject(kObjectName)->AddComponent<ABTestManager>();
}

void ABTestManager::Awake() {
  sInstance = this;
  world().DontDestroyOnLoad(gameObject());
  // Fetch gives the SDK this message name and kObjectName, so the listener and the object's name
  // must keep matching them.
  ListenMessage(kOnFetchFinish, [this](const std::string& status) { OnFetchFinish(status); });
}

void ABTestManager::OnDestroy() {
  if (sInstance.get() == this) sInstance.reset();
}

void ABTestManager::Init(int cid, int idForProtocol19, std::vector<int> sids,
                         std::vector<std::pair<std::string, std::string>> defaults,
                         std::function<void(bool)> onFetchFinishAction) {
  OnFetchFinishAction = std::move(onFetchFinishAction);
  ABTestSDK::Shared().init(cid, idForProtocol19);
  Sids = std::move(sids);
  Defaults = std::move(defaults);
  // Without this, a second Init would leave the earlier timers running beside the new ones.
  StopAllRoutines();
  StartRoutine(FirstFetch());
  StartRoutine(CheckFetch());
}

engine::Routine ABTestManager::FirstFetch() {
  co_await engine::WaitForSecondsRealtime(kFirstFetchSeconds);
  // Sent whatever the age of the stored time, so each Init leads to a request.
  Fetch();
}

engine::Routine ABTestManager::CheckFetch() {
  co_await engine::WaitForSecondsRealtime(kFirstCheckSeconds);
  while (true) {
    const std::int64_t last = engine::SettingsStore::Shared().GetInt(PrefsKeyDef::COMPANYSDK_LASTFECTCHTIME, 0);
    // With no stored time, last is 0 and the check fetches. After the first fetch at 3 s, the
    // check at 5 s sees an age of about 2 s and sends nothing.
    if (NowSeconds() - last > kRefetchAfterSeconds) Fetch();
    co_await engine::WaitForSecondsRealtime(kCheckIntervalSeconds);
  }
}

void ABTestManager::Fetch() {
  ABTestSDK::Shared().fectch(kObjectName, kOnFetchFinish, Sids, CompanySDKHelper::BuyForGetUserType(),
                             CompanySDKHelper::BuyForGetChannel());
  engine::SettingsStore::Shared().SetInt(PrefsKeyDef::COMPANYSDK_LASTFECTCHTIME, static_cast<int>(NowSeconds()));
}

void ABTestManager::OnFetchFinish(const std::string& status) {
  const bool success = status == kSuccess;
  // A failed answer leaves the cache as it was.
  if (success) UpdateLocalValue();
  if (OnFetchFinishAction) OnFetchFinishAction(success);
}

void ABTestManager::UpdateLocalValue() {
  ABTestSDK& sdk = ABTestSDK::Shared();
  engine::SettingsStore& store = engine::SettingsStore::Shared();
  for (const auto& [key, fallback] : Defaults) {
    // A key the answer lacks loses its old cached text, so later reads give its default.
    if (sdk.containsKey(key)) store.SetString(CacheKey(key), sdk.getStringCfgValue(key));
    else if (store.HasKey(CacheKey(key))) store.DeleteKey(CacheKey(key));
  }
}

// The pointer leads into Defaults and holds only until Init replaces the list. With duplicate keys
// the first one wins.
const std::string* ABTestManager::DefaultOf(const std::string& key) const {
  for (const auto& [known, fallback] : Defaults)
    if (known == key) return &fallback;
  engine::Log::Error("ABTestManager: \"", key, "\" is no A/B key it knows");
  return nullptr;
}

std::optional<std::string> ABTestManager::CachedValue(const std::string& key) {
  engine::SettingsStore& store = engine::SettingsStore::Shared();
  // Tells a stored empty text from a missing one: the empty text is returned, not the default.
  if (!store.HasKey(CacheKey(key))) return std::nullopt;
  return store.GetString(CacheKey(key));
}

std::string ABTestManager::GetStringValue(const std::string& key) const {
  const std::string* fallback = DefaultOf(key);
  if (!fallback) return {};
  return CachedValue(key).value_or(*fallback);
}

int ABTestManager::GetIntValue(const std::string& key) const {
  const std::string* fallback = DefaultOf(key);
  return fallback ? CachedInt(key, *fallback) : 0;
}

int ABTestManager::CachedInt(const std::string& key, const std::string& fallback) {
  // Rejects both text that is no number and numbers outside int: 3000000000 fits 64 bits but still
  // falls back to the default.
  const auto fits = [](std::optional<std::int64_t> v) {
    return v && *v >= std::numeric_limits<int>::min() && *v <= std::numeric_limits<int>::max();
  };
  const std::optional<std::int64_t> byDefault = RemoteValueText::ToWholeNumber(fallback);
  const int defaultValue = fits(byDefault) ? static_cast<int>(*byDefault) : 0;
  const std::optional<std::string> cached = CachedValue(key);
  if (!cached) return defaultValue;
  const std::optional<std::int64_t> value = RemoteValueText::ToWholeNumber(*cached);
  if (fits(value)) return static_cast<int>(*value);
  engine::Log::Warning("A/B value \"", key, "\" = \"", *cached, "\" is no whole number; the default ", defaultValue,
                       " is used");
  return defaultValue;
}

}  // namespace bubble
