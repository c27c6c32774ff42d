#pragma once
// The paid-offer banner of the win screen: each time the win screen is set up it shows the next
// of the offers available now (0 no adverts while adverts are on, 1 the starter pack while it
// was never bought, 2 fifty coins always) with its price, and its "Buy" grants the good shown
// (there is no payment platform here), books it with the payer record and reports it.
//
// A component on the banner object of the win screen; the banner object is shown and hidden
// with the offer. The rotation counter lives with the component. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "core/texts/FontSize.h"
#include "economy/PaidGrant.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class RecommendItem : public engine::Component {
 public:
  static constexpr int kNoAdsOffer = 0;
  static constexpr int kStarterPackOffer = 1;
  static constexpr int kCoinsOffer = 2;
  static constexpr int kNoOffer = -1;
  static constexpr int kStarterPackCoins = 200;
  static constexpr int kStarterPackBombs = 2;
  static constexpr int kStarterPackBeams = 2;
  static constexpr int kOfferCoins = 50;
  static constexpr const char* kShopEntrance = "结算Banner";

  // --- set in the template ---
  /// One banner object per offer, by offer number.
  std::vector<engine::Handle<engine::GameObject>> items;
  engine::Handle<engine::Text> noAdsTip;
  engine::Handle<engine::Text> price;
  FontSize noAdsTipSize{70, 50, 35, 0};

  std::vector<int> itemIndexs;
  int currentIndex = 0;
  int itemIndex = kNoOffer;
  /// The win screen's callback after a "Buy".
  std::function<void()> OnBuyItemEnd;

  /// Picks the next available offer and shows it (or hides the banner without one).
  void Show();
  void GetItemIndexs();
  void ShowItem(int index);
  void SetText();

  /// The banner's "Buy": grants the offer shown, then calls `onBuyItemEnd`. A banner already
  /// bought from (hidden) grants nothing more and only calls back.
  void BuyItem(std::function<void()> onBuyItemEnd);
  void OnBuyPackSuccess(const PaidGrant& grant);
  void OnBuyPackFail();
  /// The grant of the offer shown.
  void GetReward();
  /// The analytics description of an offer; its own number outside the offers.
  static std::string SwitchDesc(int index);

 private:
  void ClickReport(const char* result);
};

}  // namespace bubble
