/*
 * Shows the cash feature on the level map using cached values. The gate decides whether the entry
 * shows, the caption and the level marks are built from WagmoorSDK's cache, and a tap ends in
 * either the loading notice or the SDK's detail page.
 */
#include "services/sdk/WagmoorMapEntry.h"

#include "core/common/KV.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "map/MapLayer.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/WagmoorHelper.h"
#include "services/sdk/WagmoorSDK.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kMapEntrance = "1";
constexpr const char* kShowType = "地图界面入口";

}  // namespace

bool WagmoorMapEntry::Visible() const { return WagmoorHelper::CanShowWagmoor(); }

std::string WagmoorMapEntry::Caption() const {
  // Without a translation the bare placeholder serves as the pattern, so the caption is just the
  // amount.
  const std::string pattern = LanguageHelper::TryGetLanguageText(LanguageKey::WAGMOOR_MAP_CASH).value_or("{0}");
  return TextLocalizer::Format(pattern, {WagmoorHelper::CashText(WagmoorSDK::GetCash())});
}

void WagmoorMapEntry::OnTap(MapLayer& map) {
  // Reported ahead of the readiness test, so taps that only get the loading notice are counted as
  // well.
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_wagmoor_click", "", kMapEntrance, "");
  if (!WagmoorHelper::IsSDKReady()) {
    map.ShowNotice(LanguageHelper::TryGetLanguageText(LanguageKey::WAGMOOR_LOADING).value_or(""), kNoticeSeconds);
    return;
  }
  GameSensorsDataHelper::TrackWithLevelInfo(GameSensorsEvent::BUBBLE_WAGMOOR_SHOW, {KV::New("show_type", kShowType)});
  WagmoorHelper::OpenDetail();
}

std::string WagmoorMapEntry::LevelMark(int order) const {
  // Asked only while the entry shows, so the gate is not asked again for every node.
  if (!WagmoorHelper::LevelMoneyId(order)) return {};
  // The collected flag is numbered from 1 like the reward table: order 4 reads the flag numbered
  // 5.
  const std::string collected = PrefsHelper::NumberedKey(PrefsKeyDef::WAGMOOR_REWARD_GET_STATUS_PRE, order + 1);
  return Prefs::Instance().GetBool(collected, false) ? std::string() : WagmoorSDK::GetCurrencyFlag();
}

}  // namespace bubble
