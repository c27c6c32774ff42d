/*
 * Answers A/B-test look-ups from a map in memory and repeats each call to the Java contract first.
 * A fetch refills that map from a file section and reports by a posted message, so look-ups never
 * touch the file. Until a fetch has succeeded, no key is present.
 */
#include "services/sdk/LocalABTestSDK.h"

#include <utility>

#include "engine/Log.h"
#include "engine/World.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "services/sdk/LocalRemoteValues.h"

namespace bubble {
using ABTest = CompanySDKInterfaces::ABTest;

void LocalABTestSDK::init(int cid, int cid2) {
  ABTest::Init(cid, cid2);
}

void LocalABTestSDK::fectch(const std::string& callbackObject, const std::string& callbackMethod,
                            const std::vector<int>& sids, int userType, const std::string& channel) {
  ABTest::Fectch(callbackObject, callbackMethod, sids, userType, channel);
  LocalRemoteValues::Section section = LocalRemoteValues::Read(LocalRemoteValues::kABTestSection);
  const bool success = section.outcome == LocalRemoteValues::Outcome::Read;
  // The whole map is replaced, so a key that the new section lacks disappears. A broken file was
  // already logged by Read, which is why only the missing one is reported here.
  if (success) mValues = std::move(section.values);
  else if (section.outcome == LocalRemoteValues::Outcome::Missing)
    engine::Log::Info("A/B tests: no ", LocalRemoteValues::kFileName, "; the fetch fails and defaults apply");
  // The values are stored before this test, so without a world they can still be looked up
  // although no message goes out.
  engine::World* world = engine::World::Current();
  if (!world) {
    engine::Log::Error("A/B tests: no world to answer the fetch in");
    return;
  }
  world->PostMessage(callbackObject, callbackMethod, success ? "1" : "0");
}

bool LocalABTestSDK::containsKey(const std::string& key) {
  ABTest::ContainsKey(key);
  return mValues.contains(key);
}

std::string LocalABTestSDK::getStringCfgValue(const std::string& key) {
  ABTest::GetStringCfgValue(key);
  auto it = mValues.find(key);
  // An absent key and a key stored with empty text look the same here; containsKey tells them
  // apart.
  return it == mValues.end() ? std::string() : it->second;
}

}  // namespace bubble
