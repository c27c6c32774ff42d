/*
 * Settles which of two level orders the player gets and keeps it in Prefs. InitABTest prepares the
 * stored flags and starts ABTestManager, which is handed OnFetchFinishAction as its answer
 * callback. The first successful answer stores the result of GetABTestValue; from then on that
 * stored 0 or 1 wins over the cached tag. Until then the order follows the cached tag or its
 * default, so it can still change between reads.
 */
#include "services/sdk/ABTestRemoteConfig.h"

#include <string>

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Log.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/ABTestManager.h"

namespace bubble {
namespace {

// These numbers are stored under ABTestValueKey, so changing them would change the meaning of
// values already saved on devices.
constexpr int kVariantA = 0;
constexpr int kVariantB = 1;

}  // namespace

void ABTestRemoteConfig::InitABTest() {
  Prefs& prefs = Prefs::Instance();
  // Runs before the fetch is started, so it judges the tag cached by an earlier run. With no
  // cached tag the comparison is false, and the mark is set here but not cleared.
  if (ABTestManager::CachedValue(LevelOrderTag) == std::string(kOldPlayerTag))
    prefs.SetBool(PrefsKeyDef::IS_WAGMOOR_LEVEL_REWARD_OLD_PLAYER, true);
  // The version flag makes this reset run once per settings store. It drops a variant frozen
  // earlier and reopens the freeze for the next successful answer.
  if (!prefs.GetBool(PrefsKeyDef::VERSION_1_0_9_10, false)) {
    prefs.SetBool(PrefsKeyDef::VERSION_1_0_9_10, true);
    prefs.SetBool(PrefsKeyDef::GET_ABVALUE_SUCCESS, false);
    prefs.SetInt(PrefsKeyDef::ABTestValueKey, kNotFrozen);
  }
  // Cid and IDForProtocol19 are 0 until CompanySDKID::LoadSettings has run, so the settings must
  // be loaded first.
  ABTestManager::Instance().Init(CompanySDKID::Cid, CompanySDKID::IDForProtocol19,
                                 {kLevelOrderTestId, kVideoCountTestId},
                                 {{VideoCount, kVideoCountDefault}, {LevelOrderTag, kLevelOrderDefault}},
                                 OnFetchFinishAction);
}

void ABTestRemoteConfig::OnFetchFinishAction(bool success) {
  if (!success) {
    engine::Log::Info("GetABTest id failed");
    return;
  }
  engine::Log::Info("GetABTest id success ", ABTestManager::Instance().GetStringValue(LevelOrderTag));
  Prefs& prefs = Prefs::Instance();
  // Later successes stop here, which keeps the frozen variant when the server's tag changes.
  if (prefs.GetBool(PrefsKeyDef::GET_ABVALUE_SUCCESS, false)) return;
  // With -1 stored and the tag "191216b" this writes 1. The value goes in before the flag, so a
  // flag that reads true has a variant behind it.
  prefs.SetInt(PrefsKeyDef::ABTestValueKey, GetABTestValue());
  prefs.SetBool(PrefsKeyDef::GET_ABVALUE_SUCCESS, true);
}

int ABTestRemoteConfig::GetABTestValue() {
  const int stored = Prefs::Instance().GetInt(PrefsKeyDef::ABTestValueKey, kNotFrozen);
  engine::Log::Info("abvalue ", stored);
  if (stored == kVariantA || stored == kVariantB) return stored;
  // Only two orders exist; a stored value beyond them is read as not frozen rather than used.
  if (stored != kNotFrozen) engine::Log::Warning("abtestvaluekey ", stored, " names no level order; read as not frozen");
  // A tag other than kLevelOrderB, even an unfamiliar one, gives variant 0.
  const std::string tag = ABTestManager::CachedValue(LevelOrderTag).value_or(kLevelOrderDefault);
  return tag == kLevelOrderB ? kVariantB : kVariantA;
}

bool ABTestRemoteConfig::CanShowVideoCount() {
  return ABTestManager::CachedInt(VideoCount, kVideoCountDefault) == 1;
}

}  // namespace bubble
