/*
 * The level order comes from the stored preferences alone, while InitABTest sends two ids to the
 * bridge and uses no answer. Those ids are read at the call, so CompanySDKID::LoadSettings has to
 * run before it.
 */
#include "services/ABTestRemoteConfig.h"

#include <string>

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "services/sdk/CompanySDKHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/JavaBridge.h"

namespace bubble {
namespace {
constexpr int kVariantA = 0;
constexpr int kVariantB = 1;
}  // namespace

void ABTestRemoteConfig::InitABTest() {
  JavaBridge::CallStatic(kABTestClass, "init",
                         {std::to_string(CompanySDKID::Cid), std::to_string(CompanySDKID::IDForProtocol19)});
}

int ABTestRemoteConfig::GetLevelOrder() {
  Prefs& prefs = Prefs::Instance();
  // A stored 1 gives 1; a stored 0, 2 or -1 gives 0, as does an absent key.
  if (prefs.ContainsKey(PrefsKeyDef::ABTestValueKey)) {
    // Only the two variants exist; anything else stored is read as the default one.
    return prefs.GetInt(PrefsKeyDef::ABTestValueKey, kVariantA) == kVariantB ? kVariantB : kVariantA;
  }
  return kVariantA;
}

}  // namespace bubble
