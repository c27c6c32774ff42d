/*
 * Rotates through the offers still available and grants the one on display when it is bought. Show
 * rebuilds the list, takes the next position and stores the offer number in itemIndex, which the
 * price, the reward and the reports then read. BuyItem ends in OnBuyPackSuccess, which grants and
 * hides the banner, or in OnBuyPackFail, and both call the screen's callback if one was given.
 * Show has to run before BuyItem, since it sets itemIndex.
 */
#include "economy/RecommendItem.h"

#include <string_view>
#include <utility>

#include "core/common/KV.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "core/common/MathHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/PackGetDialog.h"
#include "economy/PayCountHelper.h"
#include "economy/SpecialBubbleHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "services/analytics/Analytics.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

void RecommendItem::Show() {
  GetItemIndexs();
  const int count = static_cast<int>(itemIndexs.size());
  // currentIndex is a position in the rebuilt list, not an offer number, and the modulo keeps it
  // valid when the list shrinks. After position 1 of three it is 2; if the starter pack is then
  // gone, 2 % 2 gives 0 and the rotation restarts at the first offer.
  const int index = count > 0 ? currentIndex % count : kNoOffer;
  currentIndex = index + 1;
  ShowItem(index);
  SetText();
}

void RecommendItem::GetItemIndexs() {
  itemIndexs.clear();
  if (!PayCountHelper::AdvertsRemoved()) itemIndexs.push_back(kNoAdsOffer);
  if (!Prefs::Instance().GetBool(PrefsKeyDef::PACK1_BUY, false)) itemIndexs.push_back(kStarterPackOffer);
  // Added without a condition, so the list is never empty when Show picks from it.
  itemIndexs.push_back(kCoinsOffer);
}

void RecommendItem::ShowItem(int index) {
  itemIndex = index >= 0 && index < static_cast<int>(itemIndexs.size()) ? itemIndexs[static_cast<std::size_t>(index)]
                                                                         : kNoOffer;
  gameObject()->SetActive(itemIndex != kNoOffer);
  // Reported offers count from 1, so the starter pack is sent as 2.
  if (itemIndex != kNoOffer)
    CompanySDKHelper::StatisticsFor103(0, "bubble_banner_show", std::to_string(itemIndex + 1), "", "");
  for (std::size_t i = 0; i < items.size(); ++i)
    if (engine::GameObject* item = items[i].get()) item->SetActive(static_cast<int>(i) == itemIndex);
}

void RecommendItem::SetText() {
  if (price) price->SetText(Analytics::ShortFloat(MathHelper::GetRecommendItemPrice(itemIndex)));
  if (itemIndex == kNoAdsOffer && noAdsTip) {
    TextLocalizer target(*noAdsTip);
    // A failure here is only logged: the price is already set and the banner stays up without a
    // new tip text.
    try {
      LanguageHelper::SetLanguageText(target, LanguageKey::STORE_NOADS, std::nullopt, noAdsTipSize);
    } catch (const std::exception& e) {
      engine::Log::Error("Win-screen offer: ", e.what());
    }
  }
}

void RecommendItem::BuyItem(std::function<void()> onBuyItemEnd) {
  OnBuyItemEnd = std::move(onBuyItemEnd);
  // One grant per offer shown: the banner hides once its good was granted.
  if (!gameObject()->activeSelf()) {
    engine::Log::Warning("Win-screen offer: \"Buy\" on a banner already bought from; nothing granted");
    if (OnBuyItemEnd) OnBuyItemEnd();
    return;
  }
  CompanySDKHelper::StatisticsFor103(0, "bubble_banner_click", std::to_string(itemIndex + 1), "", "");
  const std::optional<std::string_view> id = MathHelper::GetRecommendItemID(itemIndex);
  if (!id) {
    OnBuyPackFail();
    return;
  }
  PayCountHelper::SetShopEntrance(kShopEntrance);
  OnBuyPackSuccess({std::string(*id), PayCountHelper::NewGrantId(*id)});
}

void RecommendItem::OnBuyPackSuccess(const PaidGrant& grant) {
  GetReward();
  CompanySDKHelper::StatisticsFor103(0, "bubble_banner_buy", std::to_string(itemIndex + 1), "", "");
  PayCountHelper::UpdatePayCount(grant.productId);
  // Hidden before the callback runs, so a callback that calls BuyItem again meets the activeSelf
  // check and gets no second grant. itemIndex must still name the bought offer afterwards, because
  // ClickReport reads it.
  gameObject()->SetActive(false);
  if (OnBuyItemEnd) OnBuyItemEnd();
  ClickReport("购买成功");
  PayCountHelper::ExportGameSensors(grant.productId, PayCountHelper::kShopResultSuccess, grant.grantId);
}

// Nothing was granted and the banner isn't hidden, so the offer can be pressed again.
void RecommendItem::OnBuyPackFail() {
  if (OnBuyItemEnd) OnBuyItemEnd();
  ClickReport("失败");
}

void RecommendItem::ClickReport(const char* result) {
  GameSensorsDataHelper::TrackWithLevelInfo(
      GameSensorsEvent::BUBBLE_BANNER_CLICK,
      {KV::New("banner_type", SwitchDesc(itemIndex)), KV::New("banner_result", result),
       KV::New("banner_price", MathHelper::GetRecommendItemPrice(itemIndex))});
}

void RecommendItem::GetReward() {
  PrefsHelper& balances = PrefsHelper::Instance();
  switch (itemIndex) {
    case kNoAdsOffer:
      PayCountHelper::RemoveAdverts();
      break;
    case kStarterPackOffer:
      // This flag drops the pack from the list at the next GetItemIndexs.
      Prefs::Instance().SetBool(PrefsKeyDef::PACK1_BUY, true);
      balances.AddCoins(kStarterPackCoins, false, false);
      SpecialBubbleHelper::AddBombCount(kStarterPackBombs);
      SpecialBubbleHelper::AddBeamCount(kStarterPackBeams);
      PackGetDialog::Show();
      break;
    case kCoinsOffer: balances.AddCoins(kOfferCoins, true, false); break;
    default: break;
  }
}

std::string RecommendItem::SwitchDesc(int index) {
  switch (index) {
    case kNoAdsOffer: return "去广告";
    case kStarterPackOffer: return "200金币+2炸弹+2激光";
    case kCoinsOffer: return "50金币";
    default: return std::to_string(index);
  }
}

}  // namespace bubble
