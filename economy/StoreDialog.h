#pragma once
// The coin store ("StoreDialog"): six coin packs, the one-time starter pack, two Christmas
// packs and the no-adverts good, each granted when its button is pressed (there is no payment
// platform here). Coins go to the balance, bombs and beams to the launcher of a running level or
// else to the stored booster stock, and every grant is booked with the payer record and
// reported. "Exit" closes the store and, for a player who never paid, asks for the free-coin
// offer.
//
// A scene dialog made from "Layers/Prefab/Dialogs/StoreDialog", pushed by name by whoever sends
// the player to the store (after storing its shop-entrance label). The coin counter sits on it
// while it shows. Each accepted press of a good makes exactly one grant: the press closes the
// click gate, which opens again once nothing the grant opened is left above the store.
// Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "economy/PaidGrant.h"
#include "engine/Clock.h"
#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace bubble {

class StoreDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "StoreDialog";
  /// The product identifiers the store reports when it shows, in that order.
  static constexpr std::array<std::string_view, 14> kProductIds{
      "glenmarrow.iap1",  "glenmarrow.iap2",  "glenmarrow.iap3",  "glenmarrow.iap4",  "glenmarrow.iap5",
      "glenmarrow.iap6",  "glenmarrow.bank0", "glenmarrow.bank1", "glenmarrow.bank2", "glenmarrow.bank3",
      "glenmarrow.pack1", "glenmarrow.xmas1", "glenmarrow.xmas2", "glenmarrow.noads"};
  static constexpr std::string_view kCoinPackPrefix = "glenmarrow.iap";
  static constexpr std::string_view kPack1Id = "glenmarrow.pack1";
  static constexpr std::string_view kNoAdsId = "glenmarrow.noads";
  static constexpr std::string_view kChristmasPackId = "glenmarrow.xmas1";
  static constexpr std::string_view kChristmasDailyPackId = "glenmarrow.xmas2";
  static constexpr std::string_view kStoreFreeCoinsEntrance = "商店免费金币";
  /// Seconds of a day, for the Christmas daily pack's next midnight.
  static constexpr int kSecondsPerDay = 24 * 60 * 60;
  /// The Christmas goods are offered in the Christmas build before this day of the game clock.
  static constexpr engine::CalendarTime kChristmasGoodsEnd{2020, 1, 2};

  // --- set in the template ---
  engine::Handle<engine::GameObject> pack1Item;
  engine::Handle<engine::GameObject> NoAdsItem;
  engine::Handle<engine::Text> oneTime, off43, off32, popular, noAdsTip;
  engine::Handle<engine::Image> title;
  /// [0] every language but Portuguese and Thai, [1] Portuguese, [2] Thai.
  std::array<std::shared_ptr<engine::Sprite>, 3> titleImages;
  engine::Handle<engine::Text> countDown;

  int coinNum = 0;
  std::string buyIDOfStatistics;
  /// Offer free coins when the store is closed (a player who never paid, or after a grant).
  bool adcoinFlag = false;
  int remainTime = 0;

  /// Reports the goods, takes the coin counter, sets texts and items, opens the click gate.
  void OnShow() override;
  /// The store is the top layer again: items refreshed, click gate open.
  void OnTranslucentShow() override;
  /// A press: its report, then the good of the button's name ("Exit" closes).
  void OnClick(engine::GameObject* go) override;
  /// Closes the store and stops the count-down.
  void Dismiss() override;

  void InitText();
  void InitTitleImg();
  /// The starter pack while it was never bought, the no-adverts good while adverts are on,
  /// and the free-coin flag for a player who never paid.
  void InitItem();

  void OnBuyCoinSuccess(const PaidGrant& grant);
  void OnBuyPackSuccess(const PaidGrant& grant);
  void OnBuyPackChristmasSuccess(const PaidGrant& grant);
  void OnBuyPackChristmasDailySuccess(const PaidGrant& grant);
  void OnBuyToolSuccess(const PaidGrant& grant);
  /// The coins, then the bombs and beams (to the running level's launcher, else the stored
  /// stock), then the pack dialog.
  void AfterBuyPackSuccess(int coins, int bomb, int beam);
  /// The purchase statistics of a grant, the first one marked as such.
  void SuccessLog();
  /// The free-coin offer on leaving, when its rules allow it.
  void ShowADCoinDialog();

  /// The count-down caption: shows remainTime as hh:mm:ss and counts it down once.
  void ShowCountDown();
  void ShowTime(bool show);

  /// The game-clock second of the next local midnight after `now`.
  static std::int64_t NextMidnight(std::int64_t now);
  /// The Christmas build before the goods' last day: the two Christmas packs show.
  static bool ChristmasGoodsOffered();

 private:
  void Grant(std::string_view productId, void (StoreDialog::*grant)(const PaidGrant&));
  void BeginGrant(const PaidGrant& grant);
  void EndGrant(const PaidGrant& grant);
  void CoinGainReport(int coins, int remain, const PaidGrant& grant);
  /// A pack's booking, reports and contents; the caller marks it bought and ends the grant.
  void GrantPack(const PaidGrant& grant, int coins, int bomb, int beam);

  bool mGranting = false;
};

}  // namespace bubble
