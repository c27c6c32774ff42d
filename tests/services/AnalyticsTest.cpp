// The analytics service's events with their parameters, and the dollar conversion of the cash
// balance with its one-at-a-time currency refresh.

#include "services/analytics/Analytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/prefs/PrefsKeyDef.h"
#include "engine/SettingsStore.h"
#include "services/sdk/WagmoorSDK.h"
#include "tests/services/BridgeFixture.h"

namespace bubble {
namespace {

using ::testing::ElementsAre;

// Replaces the currency refresh with a stub that counts the requests and keeps the callback, so a
// test decides when the answer comes and whether it succeeds.
class AnalyticsTest : public test::BridgeFixture {
 protected:
  void SetUp() override {
    BridgeFixture::SetUp();
    // The refresh answers when the test says so.
    analytics.requestCurrencyRefresh = [this](std::function<void(bool)> done) {
      ++refreshes;
      // Kept instead of called, which leaves the refresh under way until the test calls pending
      // with true or false.
      pending = std::move(done);
    };
  }
  // The service is a singleton that outlives the fixture, and the stub captures this. The real
  // request has to be put back, or a later conversion would call into a destroyed test object.
  void TearDown() override {
    analytics.requestCurrencyRefresh = [](std::function<void(bool)> done) {
      WagmoorSDK::UpdateCurrencyInfo(std::move(done));
    };
    BridgeFixture::TearDown();
  }
  static void Cache(const char* key, const char* value) { engine::SettingsStore::Shared().SetString(key, value); }

  Analytics& analytics = Analytics::Instance();
  int refreshes = 0;
  std::function<void(bool)> pending;
};

TEST_F(AnalyticsTest, EventsCarryTheirParametersInOrder) {
  analytics.LogLevelStart(3, 2);
  analytics.LogLevelEnd(3, 1);
  analytics.LogSpend(7, 12, 150);
  // A missing trigger is left out of the JSON altogether, not sent as null or zero.
  analytics.LogFirstPurchased(5, "11", std::nullopt);
  analytics.LogPurchased(5, "pack_2", 8);
  analytics.LogReceiveCash(4, 2, 1.5f);
  analytics.LogSecondDay(9, true);
  analytics.LogWeek(9, false);
  std::vector<std::string> events;
  for (const std::string& line : Sent())
    if (line.starts_with("AnalyticsClient.")) events.push_back(line);  // the gate is asked in between
  // Flags travel as 1 or 0, and the balance is 0.0 because the in-memory store holds no cash.
  EXPECT_THAT(events,
              ElementsAre("AnalyticsClient.logEvent|level_start|{\"level_id\":3,\"level_count\":2}",
                          "AnalyticsClient.logEvent|level_end|{\"level_id\":3,\"level_result\":1}",
                          "AnalyticsClient.logEvent|spend_virtual_currency|{\"level_id\":7,\"item_type\":12,\"value\":150}",
                          "AnalyticsClient.logEvent|first_purchased|{\"level_id\":5,\"item_type\":\"11\"}",
                          "AnalyticsClient.logEvent|purchased|{\"level_id\":5,\"item_type\":\"pack_2\",\"trigger\":8}",
                          "AnalyticsClient.logEvent|receive_cash|{\"level_id\":4,\"trigger\":2,\"value\":1.5,"
                          "\"balance\":0.0}",
                          "AnalyticsClient.logEvent|login_second_day|{\"level_id\":9,\"via_notification\":1}",
                          "AnalyticsClient.logEvent|login_week|{\"level_id\":9,\"via_notification\":0}"));
}

TEST_F(AnalyticsTest, CashIsConvertedAtTheCachedRateAndWrittenWithItsFlag) {
  Cache(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCASH, "20");
  Cache(PrefsKeyDef::WAGMOORSDK_KEYLOCALWAGMOORDOLLARCURRENCYRATE, "4");
  Cache(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCURRENCYFLAG, "R$");
  // Cash divided by rate: 20 / 4 = 5. An explicit amount replaces the stored cash, so 2 gives 2 /
  // 4 = 0.5.
  EXPECT_FLOAT_EQ(analytics.GetCashDollar(), 5.f);
  EXPECT_EQ(analytics.Get103CashDollar(), "R$,5") << "before a refresh the cached flag stands";
  EXPECT_EQ(analytics.Get103CashDollar(2.f), "R$,0.5");
  EXPECT_EQ(refreshes, 1) << "conversions before the answer ask once";
  // Success changes only the flag, from the cached one to the dollar sign. The amount stays 5
  // because the stub writes no new rate.
  pending(true);
  EXPECT_EQ(analytics.Get103CashDollar(), "$,5");
  EXPECT_EQ(refreshes, 1) << "a successful refresh serves the whole run";
}

TEST_F(AnalyticsTest, AFailedRefreshLetsTheNextConversionAskAgain) {
  analytics.GetCashDollar();
  pending(false);
  // Were this still set after a failure, the next conversion would take a refresh to be under way
  // and never ask again.
  EXPECT_FALSE(analytics.updatingCurrencyInfo);
  analytics.GetCashDollar();
  EXPECT_EQ(refreshes, 2);
}

TEST_F(AnalyticsTest, ADamagedCachedRateCountsAsOne) {
  Cache(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCASH, "20");
  // Zero would divide by zero, a negative rate would turn the balance negative, and the text is no
  // number. With a rate of one, the cash of 20 comes back unchanged.
  for (const char* rate : {"0", "-3", "abc"}) {
    Cache(PrefsKeyDef::WAGMOORSDK_KEYLOCALWAGMOORDOLLARCURRENCYRATE, rate);
    EXPECT_FLOAT_EQ(analytics.GetCashDollar(), 20.f) << rate;
  }
}

}  // namespace
}  // namespace bubble
