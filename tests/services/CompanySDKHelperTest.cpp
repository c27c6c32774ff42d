// The maker's SDKs through the bridge: the record layouts with their Java types, the fixed
// function ids, the list join of store records, the debug switches, the attribution answers,
// and the session's new-user flag and eight-hourly app-start record.

#include "services/sdk/CompanySDKHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/ManualClock.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "services/sdk/CompanySDK.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/services/BridgeFixture.h"

namespace bubble {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = JavaBridge::Value::Kind;
using Code = CompanySDKID::Protocol103OperationCode;

// Needs nothing beyond the clean bridge: each test calls the helper and reads back what the bridge
// recorded.
class CompanySDKHelperTest : public test::BridgeFixture {};

TEST_F(CompanySDKHelperTest, RecordsReachJavaInItsOrderWithTheFixedIdsAndTypes) {
  // The id passed here does not reach Java: 12345 and the 0 further down both go out as 2071. The
  // helper takes the entrance before the tab, while the Java method receives the tab first.
  CompanySDKHelper::StatisticsFor103(12345, Code::BUBBLE_GAME_WIN, "3", "the entrance", "the tab");
  // Takes the same Java method but goes out under its own id, 1889. The fourth argument, 510, is
  // the entrance and so comes last.
  CompanySDKHelper::StatisticsForOpenApp(CompanySDKID::IDForOpenApp, Code::OPEN_APP, "", "510", "");
  CompanySDKHelper::StatisticsFor103(0, Code::BUBBLE_ADDMOVE_SUCCESS, "", "", "关卡");
  CompanySDKHelper::StatisticsFor105("bubble_ad_show", "1", "entrance", "tab", "related", "ad-7");
  CompanySDKHelper::StatisticsFor59("pack_1", "bubble_pay_buy", 1, "entrance", "pos", "ass", "remarks", "type", "tab");
  EXPECT_THAT(Sent(), ElementsAre("HalvikStatisticsManager.upload103Statistics|2071|bubble_game_win|3|the tab|the entrance",
                                  "HalvikStatisticsManager.upload103Statistics|1889|open_app|||510",
                                  "HalvikStatisticsManager.upload103Statistics|2071| bubble_addmove_success||关卡|",
                                  "HalvikStatisticsManager.upload105Statistics|510|bubble_ad_show|1|tab|entrance|related|ad-7",
                                  "HalvikStatisticsManager.upload59Statistics|com.bubble.game|pack_1|bubble_pay_buy|1|"
                                  "entrance|pos|ass|remarks|type|tab"));
  // Sent() flattens every argument to text, so a number and a string look alike there. The kinds
  // show which Java type was chosen, and the indexes follow the order of the calls above.
  const auto& calls = JavaBridge::Calls();
  EXPECT_EQ(calls[0].kinds[0], Kind::Int) << "funID travels as a boxed integer";
  EXPECT_EQ(calls[4].kinds[0], Kind::String) << "the store record's funID is the package id";
  EXPECT_EQ(calls[4].kinds[3], Kind::Int) << "its result is an integer";
}

TEST_F(CompanySDKHelperTest, StoreRecordsJoinTheirObjectsWithHashes) {
  using List = std::vector<std::string>;
  CompanySDKHelper::StatisticsFor59(List{"a", "b", "c"}, "bubble_pay_click", 0, "", "", "", "", "", "");
  // A single object is sent as it is, with no hash before or after it.
  CompanySDKHelper::StatisticsFor59(List{"only"}, "bubble_pay_click", 0, "", "", "", "", "", "");
  // Capturing starts only now, so the one error counted belongs to the empty list.
  test::LogCapture log;
  CompanySDKHelper::StatisticsFor59(List{}, "bubble_pay_click", 0, "", "", "", "", "", "");
  std::vector<std::string> objects;
  // The first argument is the package id; the joined objects are the second. The empty list adds
  // no entry, as no record is sent for it.
  for (const auto& call : JavaBridge::Calls()) objects.push_back(call.args.at(1));
  EXPECT_THAT(objects, ElementsAre("a#b#c", "only"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "an empty list is refused, not read past its end";
}

TEST_F(CompanySDKHelperTest, OperationCodesOutsideTheCatalogueAreSentButSaid) {
  EXPECT_STREQ(Code::BUBBLE_ENTER, "bubble_enters");
  EXPECT_TRUE(Code::IsKnown("bubble_homeland_skillscharge"));
  test::LogCapture log;
  // The code is misspelt on purpose. The record still goes out, and the warning is what tells a
  // developer that the catalogue does not know the code.
  CompanySDKHelper::StatisticsFor103(0, "bubble_game_wni", "", "", "");
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(CompanySDKHelperTest, DebugSwitchesGoOutOnlyInADebugBuild) {
  CompanySDKHelper::CheckDebug();
  EXPECT_THAT(Sent(), IsEmpty());
  // A static switch that would stay on for later tests; the fixture's TearDown turns it off again.
  GameConfig::debug_version = true;
  CompanySDKHelper::CheckDebug();
  EXPECT_THAT(Sent(), ElementsAre("HalvikBuySDKManager.SetDebugMode", "HalvikStatisticsManager.enableLog|true",
                                  "HalvikABTestManager.enableLog|true", "HalvikBuySDKManager.setAFDebugLog|true"));
}

TEST_F(CompanySDKHelperTest, AttributionAnswersAreAskedAnewAndReadSafely) {
  const char* buy = CompanySDKInterfaces::BuySDK::kClass;
  struct Case {
    const char* answer;
    int type;
  };
  // The whole answer has to be a number: 2x gives -1 and not 2. An empty answer gives -1 too, the
  // same value as a genuine -1.
  for (const Case& c : {Case{"3", 3}, Case{"-1", -1}, Case{"", -1}, Case{"2x", -1}}) {
    // The answer changes between calls on the same method, so a helper that cached the first one
    // would fail from the second case on.
    JavaBridge::SetAnswer(buy, "getUserType", c.answer);
    EXPECT_EQ(CompanySDKHelper::BuyForGetUserType(), c.type) << c.answer;
  }
  JavaBridge::SetAnswer(buy, "getChannel", "zirude");
  EXPECT_EQ(CompanySDKHelper::BuyForGetChannel(), "zirude");
  JavaBridge::SetAnswer(CompanySDKInterfaces::Statistics::kUserIdClass, "getUserId", "u-1");
  EXPECT_EQ(CompanySDKHelper::GetUserId(), "u-1");
  CompanySDKHelper::BuyForAFStaitistic("", "", "bubble_level_20_firstday");
  EXPECT_EQ(Sent().back(), "HalvikBuySDKManager.afStaitistic|||bubble_level_20_firstday");
  // Calls 0 to 3 are the four user type queries and call 4 is the channel, which makes getUserId
  // number 5. Adding a query above shifts this index.
  EXPECT_EQ(JavaBridge::Calls()[5].kinds, std::vector<Kind>{Kind::Activity}) << "getUserId takes the activity";
}

// The session SDK in a running world with a clock the test moves.
class CompanySDKTest : public test::BridgeFixture {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr std::int64_t kStartMillis = 1710072000000;  // 2024-03-10 12:00:00 UTC

  void SetUp() override {
    BridgeFixture::SetUp();
    auto clock = std::make_unique<engine::ManualClock>(kStartMillis);
    // The clock is owned by engine::Clock once installed. This plain pointer is only for moving
    // the time and must not be used after TearDown.
    clock_ = clock.get();
    engine::Clock::Install(std::move(clock));
  }
  void TearDown() override {
    engine::Clock::Install(nullptr);
    BridgeFixture::TearDown();
  }

  /// One run of the app: a world in which the SDK starts; returns the app-start records sent.
  struct Run {
    engine::World world;
    // The world has to be current before SdkInit is called, so each test creates its Run first.
    Run() { world.MakeCurrent(); }
    void Seconds(double s) {
      // Adding a half rounds to the nearest whole frame; otherwise a quotient just under 60 would
      // lose a frame of that second.
      for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) world.Step(kFrame);
    }
  };
  static std::vector<std::string> Uploads() {
    std::vector<std::string> out;
    for (const std::string& line : Sent())
      if (line.find("upload19Statistics") != std::string::npos) out.push_back(line);
    return out;
  }

  engine::ManualClock* clock_ = nullptr;
};

TEST_F(CompanySDKTest, TheFirstRunReportsANewUserAndLaterRunsDoNot) {
  engine::SettingsStore& store = engine::SettingsStore::Shared();
  EXPECT_FALSE(store.HasKey(CompanySDK::kKeyIsNewUser));
  {
    Run first;
    CompanySDKHelper::SdkInit(false);
    // The default of 1 differs from the expected 0, so this passes only if the flag was really
    // written.
    EXPECT_EQ(store.GetInt(CompanySDK::kKeyIsNewUser, 1), 0);
    // The time is stored in seconds, while the clock counts milliseconds: 1710072000000 becomes
    // 1710072000.
    EXPECT_EQ(store.GetInt(CompanySDK::kKeyLastUpload19Time, 0), 1710072000);
  }
  {
    // The first world ended with its block but the settings store lives on, which is how the
    // second run knows the user.
    Run second;
    CompanySDKHelper::SdkInit(false);
  }
  EXPECT_THAT(Uploads(), ElementsAre("HalvikStatisticsManager.upload19Statistics|true|200",
                                     "HalvikStatisticsManager.upload19Statistics|false|200"));
  // The new-user flag travels as a boolean and the second argument as text, although it looks like
  // a number.
  EXPECT_EQ(JavaBridge::Calls()[0].kinds, (std::vector<Kind>{Kind::Bool, Kind::String}));
}

TEST_F(CompanySDKTest, TheAppStartRecordGoesAgainOnlyAfterEightHours) {
  Run run;
  CompanySDKHelper::SdkInit(false);
  clock_->Advance(7 * 3600 * 1000);
  // The extra second makes sure that the first periodic check has run. It finds 7 of the 8 hours
  // gone and sends nothing, so the one record is from the start.
  run.Seconds(CompanySDK::kFirstCheckSeconds + 1);
  EXPECT_EQ(Uploads().size(), 1u) << "a run of 7 h uploads once";
  clock_->Advance(2 * 3600 * 1000);
  // One full period guarantees another check, now 9 hours after the first record.
  run.Seconds(CompanySDK::kCheckPeriodSeconds);
  EXPECT_EQ(Uploads().size(), 2u) << "a run of 9 h uploads twice";
  // The second upload renews the stored time, so the checks in these periods find the eight hours
  // not yet over.
  run.Seconds(CompanySDK::kCheckPeriodSeconds * 3);
  EXPECT_EQ(Uploads().size(), 2u);
}

}  // namespace
}  // namespace bubble
