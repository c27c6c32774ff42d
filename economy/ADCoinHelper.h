#pragma once
// The rules and the daily counters of the free-coin video offers (watch a video for 1 to 3
// coins): kind 1, the coin bubble of a level, and kind 2, offered as the player leaves the coin
// store; both only for players who have never paid. It also keeps the day's count of the
// coin-doubling videos the win screen offers.
//
// Static state, loaded once a launch by InitADCoinCount; every setter stores its value at once
// under its key. Main thread only.

#include <string>

namespace bubble {

class ADCoinHelper {
 public:
  /// The offer kinds.
  static constexpr int kOfferCoinBubble = 1;
  static constexpr int kOfferStoreExit = 2;
  // The counters of a new day.
  static constexpr int kBubbleOffersPerDay = 5;
  static constexpr int kStoreOffersPerDay = 3;
  static constexpr int kRefusalsPerDay = 2;
  static constexpr int kDoubleRewardVideosPerDay = 2;
  /// Game-clock seconds between two coin bubbles, counted from the first one's placing.
  static constexpr int kCoinBubbleIntervalSeconds = 180;
  /// Game-clock seconds after a store offer paid out before the next may be made.
  static constexpr long long kStoreIntervalSeconds = 1800;

  /// The day's reset, run once a launch by the data hub: on a new date (the stored "ad_coin_day"
  /// is not today) the counters start again and today is stored; on the same date the stored
  /// counters are loaded as they are. The store offer's last payout time is loaded either way.
  static void InitADCoinCount();
  /// Whether an offer of kind `type` may be made now (any other kind: false). A coin-bubble offer
  /// that may be made starts the interval to the next one. A refusal outside a challenge level
  /// is logged with the counters that refused it.
  static bool CanShowADCoinDialog(int type);
  /// Why no coin-bubble offer may be made, for its report: 1 the offer is not unlocked
  /// ("ad_coin_unlock"), 2 the player has paid, 3 no rewarded video is loaded, else 0 (the
  /// interval runs or the day's offers or declines are used up).
  static int CoinBubbleRefusal();
  /// The player has paid for something ("total_pay_count" above 0).
  static bool HasPay();
  /// At least kStoreIntervalSeconds have passed since the store offer last paid out.
  static bool CheckInterval();

  // The counters; each setter stores the value under its key.
  /// Coin-bubble offers that may still pay out today ("ad_coin_bubble_count").
  static int AdCoinBubbleCount() { return adCoinBubbleCount; }
  static void SetAdCoinBubbleCount(int count);
  /// Store offers that may still pay out today ("ad_coin_store_count").
  static int AdCoinStoreCount() { return adCoinStoreCount; }
  static void SetAdCoinStoreCount(int count);
  /// Game-clock seconds, as decimal text, of the store offer's last payout; "0" when never
  /// ("last_get_ad_coin_store_time").
  static const std::string& TimeForGetCoinStore() { return timeForGetCoinStore; }
  static void SetTimeForGetCoinStore(std::string seconds);
  /// Declines of the coin bubble still allowed today ("ad_coin_bubble_refuse_count").
  static int RefuseCoinCount() { return refuseCoinCount; }
  static void SetRefuseCoinCount(int count);
  /// Declines of the store offer still allowed today ("ad_coin_store_refuse_count").
  static int RefuseStoreCount() { return refuseStoreCount; }
  static void SetRefuseStoreCount(int count);
  /// Coin-doubling videos left today ("reward_coin_video_count").
  static int RewardCoinVideoCount() { return rewardCoinVideoCount; }
  static void SetRewardCoinVideoCount(int count);

 private:
  static bool RewardedVideoLoaded();
  static void LogRefusal(int type);

  static inline int adCoinBubbleCount = kBubbleOffersPerDay;
  static inline int adCoinStoreCount = kStoreOffersPerDay;
  static inline std::string timeForGetCoinStore = "0";
  static inline int refuseCoinCount = kRefusalsPerDay;
  static inline int refuseStoreCount = kRefusalsPerDay;
  static inline int rewardCoinVideoCount = kDoubleRewardVideosPerDay;
};

}  // namespace bubble
