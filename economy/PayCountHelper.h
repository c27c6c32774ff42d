#pragma once
// The player's payer record: when paid goods were first and last granted, which goods were ever
// granted, the total paid and the label of the place that last opened the store. From the total
// come the payer type that other parts of the game read and the rule that switches adverts off
// for good once more than 4.99 US dollars were paid. Every paid grant of the game is booked here
// once (UpdatePayCount) and reported once (ExportGameSensors).
//
// Static; the bought-goods record is read from the stored settings on first need and kept for
// the run (Forget drops it, for tests and a replaced store). The total paid is a single-precision
// float kept directly in the settings store (no change listeners run for it), and every sum and
// comparison on it is made in single precision, as the stored value is. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bubble {

class PayCountHelper {
 public:
  /// The total paid above which adverts are switched off (US dollars; strictly greater).
  static constexpr float kNoAdsPayTotal = 4.99f;
  /// The total paid from which a player is payer type 2 (US dollars).
  static constexpr float kBigPayerTotal = 20.f;
  /// The first-report marks and the result of a successful grant, as the reports spell them.
  static constexpr std::string_view kShopResultSuccess = "成功";
  static constexpr std::string_view kFirstYes = "是";
  static constexpr std::string_view kFirstNo = "否";
  /// "get_id" of a report without a grant identifier.
  static constexpr std::string_view kEmptyGetId = "空";

  /// Books one paid grant: the first and last pay times, the good in the bought-goods record
  /// (once), the price added to the total paid, adverts switched off when the total passes
  /// kNoAdsPayTotal, and the total reported. Without an identifier only the times and the
  /// report change. An identifier missing from the price table adds 0.
  static void UpdatePayCount(std::optional<std::string_view> productId);

  /// The total paid (0 when absent; a stored value that is no finite number logs and reads 0).
  static float GetPayCount();
  /// 0 never paid (total 0 or less), 1 below kBigPayerTotal, 2 from it.
  static int GetPayCountType();

  /// Reads the bought-goods record from the stored settings into memory ("{}" when absent; an
  /// unreadable record logs an error and reads as empty).
  static void LoadBuyIDs();
  /// Writes the record in memory back as {"excel": [identifiers]}.
  static void SaveBuyIDs();
  /// Whether the good was ever granted (loads the record first when needed).
  static bool HasBuyID(std::string_view productId);
  /// The goods ever granted, in the order of their first grant (loads the record when needed).
  static const std::vector<std::string>& BuyIDs();
  /// Drops the record in memory: the next need reads the stored settings again.
  static void Forget();

  /// Whether adverts were switched off for good (the stored "no_ads_flag").
  static bool AdvertsRemoved();
  /// Switches adverts off for good: the flag stored and the banner of the advert controller
  /// (when the game runs one) hidden.
  static void RemoveAdverts();

  /// The name analytics gives a good; an identifier not in the list is its own name.
  static std::string GetPayItemName(std::string_view productId);
  /// The "bubble_pay" report of a grant with its result and grant identifier. A successful
  /// report is marked as the first one only the very first time.
  static void ExportGameSensors(std::string_view productId, std::string_view shopResult, std::string_view getId);

  /// The label of the place that last opened the store ("bubble_pay_shop_entrance").
  static std::string GetShopEntrance();
  static void SetShopEntrance(std::string_view entrance);

  /// A grant identifier for the report of a grant made here: the good, the game-clock second
  /// and a number counting the grants of the run, so two grants never share one.
  static std::string NewGrantId(std::string_view productId);

 private:
  static inline std::optional<std::vector<std::string>> hasBuyIDs;
  static inline int sGrantSerial = 0;
};

}  // namespace bubble
