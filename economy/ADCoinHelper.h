#pragma once
// Counters of the coins-for-adverts offers, reset once a day.
// interim: the daily reset and the loaded counters only; whether an offer may show, and the
// offers themselves, come with the coins-for-adverts work.

#include <cstdint>

namespace bubble {

class ADCoinHelper {
 public:
  // Offers of one day.
  static constexpr int kBubbleOffersPerDay = 5;
  static constexpr int kStoreOffersPerDay = 3;
  static constexpr int kBubbleRefusalsPerDay = 2;
  static constexpr int kStoreRefusalsPerDay = 2;
  static constexpr int kDoubleRewardVideosPerDay = 2;

  static inline int adCoinBubbleCount = 0;
  static inline int adCoinStoreCount = 0;
  static inline int adCoinBubbleRefuseCount = 0;
  static inline int adCoinStoreRefuseCount = 0;
  static inline int rewardCoinVideoCount = 0;
  /// Game-clock seconds of the last store offer taken (0: none).
  static inline std::int64_t lastGetADCoinStoreTime = 0;

  /// The free-coin offer kinds: the coin bubble of a level, and leaving the store.
  static constexpr int kOfferCoinBubble = 1;
  static constexpr int kOfferStoreExit = 2;

  /// On a new day (the stored "ad_coin_day" is not today) stores fresh counters and today;
  /// otherwise loads the stored ones. Also loads "last_get_ad_coin_store_time".
  static void InitADCoinCount();
  /// Whether a free-coin offer of that kind may be made now.
  /// interim: no offer is made (the answer is false) until the free-coin dialog and the offer
  /// rules come with the coins-for-adverts work.
  static bool CanShowADCoinDialog(int type);
};

}  // namespace bubble
