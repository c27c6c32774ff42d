// The payer record: booking grants (times, bought goods, the single-precision total and the
// automatic no-adverts switch), the payer type, the stored record read tolerantly, and the
// "bubble_pay" report with its first-report mark.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/PayCountHelper.h"
#include "engine/SettingsStore.h"
#include "tests/economy/EconomyFixture.h"

namespace bubble {
namespace {

using test::EconomyFixture;
using test::kEconomyStartMillis;

// Books grants through PayCountHelper and checks what they leave behind: the stored bought goods,
// the running total, the adverts switch and the reports sent to the native side. The goods are
// stored as JSON text and the total as a float in the settings store, so tests also write these
// directly to start from a chosen state. The clock stands at a fixed time, which makes the first
// pay time predictable.
class PayCountHelperTest : public EconomyFixture {
 protected:
  static bool AdvertsOff() { return Prefs::Instance().GetBool(PrefsKeyDef::NO_ADS_FLAG, false); }
  // The fallback text tells a record that was never written from one that is stored but empty.
  static std::string Record() { return Prefs::Instance().GetString(PrefsKeyDef::HAS_BUY_IDS, "<absent>"); }
};

TEST_F(PayCountHelperTest, FirstGrantOfTheStarterPackBooksItAndSwitchesAdvertsOff) {
  // The pay time is stored as text in whole seconds, while the clock counts milliseconds.
  const std::int64_t now = kEconomyStartMillis / 1000;
  PayCountHelper::UpdatePayCount("glenmarrow.pack1");

  EXPECT_EQ(Prefs::Instance().GetString(PrefsKeyDef::FIRST_PAY_TIMESTAMP, ""), std::to_string(now));
  EXPECT_EQ(Record(), R"({"excel":["glenmarrow.pack1"]})");
  // Exact equality holds because a single price is added to zero, so no rounding builds up.
  EXPECT_EQ(TotalPaid(), 9.99f);
  EXPECT_TRUE(AdvertsOff());
  EXPECT_EQ(Statistics("bubble_pay_total"), (std::vector<std::vector<std::string>>{{"9.99", "", ""}}));

  // A later grant keeps the first pay time and adds to the record in order of first grant.
  PayCountHelper::UpdatePayCount("glenmarrow.iap2");
  EXPECT_EQ(Prefs::Instance().GetString(PrefsKeyDef::FIRST_PAY_TIMESTAMP, ""), std::to_string(now));
  EXPECT_EQ(Record(), R"({"excel":["glenmarrow.pack1","glenmarrow.iap2"]})");
}

TEST_F(PayCountHelperTest, AdvertsGoOffOnlyOnceTheSingleTotalPassesTheThreshold) {
  // Five grants make 5 * 0.99 = 4.95, below the 4.99 threshold; the sixth brings 5.94 and passes
  // it. The identifier is listed once however often it is granted.
  for (int grant = 1; grant <= 5; ++grant) PayCountHelper::UpdatePayCount("glenmarrow.iap1");
  EXPECT_EQ(Record(), R"({"excel":["glenmarrow.iap1"]})");
  EXPECT_FLOAT_EQ(TotalPaid(), 4.95f);
  EXPECT_FALSE(AdvertsOff());
  PayCountHelper::UpdatePayCount("glenmarrow.iap1");
  EXPECT_NEAR(TotalPaid(), 5.94f, 1e-5f);
  EXPECT_TRUE(AdvertsOff());
}

TEST_F(PayCountHelperTest, ATotalOfExactlyTheThresholdInSinglePrecisionLeavesAdvertsOn) {
  // 2 + 2.99 is exactly 4.99 as floats; in double precision it would pass 4.99 and switch off.
  engine::SettingsStore::Shared().SetFloat(PrefsKeyDef::TOTAL_PAY_COUNT, 2.f);
  PayCountHelper::UpdatePayCount("glenmarrow.iap2");
  EXPECT_EQ(TotalPaid(), 4.99f);
  // The comparison is strict: a total equal to the threshold does not switch adverts off.
  EXPECT_FALSE(AdvertsOff());
}

TEST_F(PayCountHelperTest, PayerTypeFollowsTheTotal) {
  // Type 0 covers zero and negative totals, type 1 anything above zero and below 20, type 2 starts
  // at exactly 20.
  const std::vector<std::pair<float, int>> cases{{0.f, 0}, {-3.f, 0}, {0.01f, 1}, {19.99f, 1}, {20.f, 2}, {120.f, 2}};
  for (const auto& [total, type] : cases) {
    engine::SettingsStore::Shared().SetFloat(PrefsKeyDef::TOTAL_PAY_COUNT, total);
    EXPECT_EQ(PayCountHelper::GetPayCountType(), type) << total;
  }
  // A NaN total reads as 0 and leaves one entry in errors, so it does not spread into later sums
  // or comparisons.
  engine::SettingsStore::Shared().SetFloat(PrefsKeyDef::TOTAL_PAY_COUNT, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(PayCountHelper::GetPayCount(), 0.f);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(PayCountHelperTest, AGrantWithoutIdentifierOrPriceAddsNothingToTheTotal) {
  // A grant with no identifier still sets the first pay time and sends one total report, but
  // creates no record of goods.
  PayCountHelper::UpdatePayCount(std::nullopt);
  EXPECT_FALSE(Prefs::Instance().GetString(PrefsKeyDef::FIRST_PAY_TIMESTAMP, "").empty());
  EXPECT_EQ(Record(), "<absent>");
  EXPECT_EQ(TotalPaid(), 0.f);
  EXPECT_EQ(Statistics("bubble_pay_total").size(), 1u);

  // An identifier without a known price is remembered as bought and adds 0 to the total.
  PayCountHelper::UpdatePayCount("glenmarrow.unknown");
  EXPECT_EQ(TotalPaid(), 0.f);
  EXPECT_TRUE(PayCountHelper::HasBuyID("glenmarrow.unknown"));
}

TEST_F(PayCountHelperTest, TheStoredRecordIsReadTolerantlyAndKeptInFirstGrantOrder) {
  // Text that isn't JSON, a missing list or a list of the wrong type reads as no goods. Inside a
  // list, the number 7 and the repeated iap3 are dropped and the rest keeps its order.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
      {"{}", {}},
      {R"({"other":1})", {}},
      {"not json", {}},
      {R"({"excel":"glenmarrow.iap1"})", {}},
      {R"({"excel":["glenmarrow.iap3",7,"glenmarrow.iap1","glenmarrow.iap3"]})", {"glenmarrow.iap3", "glenmarrow.iap1"}},
  };
  for (const auto& [stored, ids] : cases) {
    Prefs::Instance().SetString(PrefsKeyDef::HAS_BUY_IDS, stored);
    // Makes the helper read the text just stored instead of the goods it already holds.
    PayCountHelper::Forget();
    EXPECT_EQ(PayCountHelper::BuyIDs(), ids) << stored;
  }
  // Builds on the last case above, so the record is written back without the 7 and the duplicate,
  // with the new identifier at the end.
  PayCountHelper::UpdatePayCount("glenmarrow.noads");
  EXPECT_EQ(Record(), R"({"excel":["glenmarrow.iap3","glenmarrow.iap1","glenmarrow.noads"]})");
}

TEST_F(PayCountHelperTest, PayReportMarksOnlyTheFirstSuccessAsFirst) {
  // Set once before the reports; the entrance is kept and goes out with those that follow.
  PayCountHelper::SetShopEntrance("大地图");
  PayCountHelper::ExportGameSensors("glenmarrow.iap1", "失败", "");
  PayCountHelper::ExportGameSensors("glenmarrow.iap1", PayCountHelper::kShopResultSuccess, "g-1");
  PayCountHelper::ExportGameSensors("glenmarrow.other", PayCountHelper::kShopResultSuccess, "g-2");

  const auto reports = Events("bubble_pay");
  ASSERT_EQ(reports.size(), 3u);
  // A failed payment carries its result text here instead of yes or no, and doesn't use up the
  // first mark: the success after it is still "是". An empty order identifier is sent as "空".
  EXPECT_EQ(reports[0]["shop_first"], "失败");
  EXPECT_EQ(reports[0]["get_id"], "空");
  EXPECT_EQ(reports[1]["shop_first"], "是");
  EXPECT_EQ(reports[1]["get_id"], "g-1");
  EXPECT_EQ(reports[1]["shop_type"], "15金币");
  EXPECT_EQ(reports[1]["shop_entrance"], "大地图");
  EXPECT_NEAR(reports[1]["shop_price"].get<double>(), 0.99, 1e-6);
  EXPECT_EQ(reports[2]["shop_first"], "否");
  // Goods that aren't known are reported under their own identifier with price 0.
  EXPECT_EQ(reports[2]["shop_type"], "glenmarrow.other");
  EXPECT_EQ(reports[2]["shop_price"].get<double>(), 0.0);
}

}  // namespace
}  // namespace bubble
