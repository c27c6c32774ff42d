// The cash-reward SDK through its Java contract and the stand-in that plays it: the values and
// types of each request, the cache and its defaults, and the answers: good, late, repeated,
// failed and malformed, each reaching only the request that asked.

#include "services/sdk/WagmoorSDK.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/prefs/PrefsKeyDef.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "services/analytics/Analytics.h"
#include "services/sdk/CompanySDKInterfacesWagmoor.h"
#include "services/sdk/NativeSdkStandIn.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/services/BridgeFixture.h"

namespace bubble {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Android = CompanySDKInterfacesWagmoor::Android;
using CashSdk = NativeSdkStandIn::Script::CashSdk;
using Kind = JavaBridge::Value::Kind;
using Reward = WagmoorSDK::RewardInCustomEvent;

constexpr double kFrame = 1.0 / 60.0;

// A running world with the stand-in playing the SDK, and event analytics started so the
// profile and super properties can be read.
class WagmoorSDKTest : public test::BridgeFixture {
 protected:
  // The script is complete before Install takes it, and its values differ from the defaults that
  // the getters fall back on ("US", "$", rate 1, zero cash and coins), so a test can tell a
  // refreshed value from a default. The lower-case "br" lets a test see the change to upper case.
  void SetUp() override {
    BridgeFixture::SetUp();
    world.MakeCurrent();
    NativeSdkStandIn::Script script;
    script.userType = 1;
    script.cash = 12.5;
    script.coin = 40;
    script.country = "br";
    script.currencyFlag = "R$";
    script.dollarRate = 5;
    standIn = NativeSdkStandIn::Install(world, script);
    StartEventAnalytics();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  // Half a frame is added before truncation, so a quotient that lands just under a whole number in
  // floating point does not lose a frame: 0.2 s gives 12 frames and 0.3 s gives 18.
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
  static std::string Cached(const char* key) { return engine::SettingsStore::Shared().GetString(key, "<none>"); }
  static void Cache(const char* key, const std::string& value) { engine::SettingsStore::Shared().SetString(key, value); }
  /// The sent lines whose text holds `fragment`.
  static std::vector<std::string> SentWith(const std::string& fragment) {
    // The search is case-sensitive and covers the whole line, so a fragment can match the class,
    // the method or an argument. The lines keep the order in which they were sent.
    std::vector<std::string> out;
    for (const std::string& line : Sent())
      if (line.find(fragment) != std::string::npos) out.push_back(line);
    return out;
  }

  engine::World world;
  // Kept so that a test can change the script between requests; the tests never free it.
  NativeSdkStandIn* standIn = nullptr;
};

TEST_F(WagmoorSDKTest, RequestsReachJavaWithTheirValuesTypesAndOwnAnswerNames) {
  Android::Init("420", "412", 510, 3, "APIKEY", "APISECRET", false, false, "APIKEY", "APISECRET");
  EXPECT_TRUE(Android::DidInit());
  WagmoorSDK::LaunchEvent(22, {});
  WagmoorSDK::ShowSlot(1, [] {});
  EXPECT_THAT(SentWith("HalvikWagmoorSDK.init"),
              ElementsAre("HalvikWagmoorSDK.init|420|412|510|3|APIKEY|APISECRET|false|false|APIKEY|APISECRET"));
  // The joined text cannot tell the string "420" from the integer 510, so the kinds are checked
  // apart. Index 0 holds only while init is the first call on the record, which is why nothing may
  // cross the bridge before it in this test.
  EXPECT_EQ(JavaBridge::Calls()[0].kinds, (std::vector<Kind>{Kind::String, Kind::String, Kind::Int, Kind::Int,
                                                             Kind::String, Kind::String, Kind::Bool, Kind::Bool,
                                                             Kind::String, Kind::String}));
  EXPECT_THAT(SentWith("uploadWagmoorStatistics"), ElementsAre("HalvikWagmoorSDK.uploadWagmoorStatistics|1||||"));
  // The number after # ties an answer to its request. One counter serves every kind of request:
  // the event takes 1, and the two refreshes that init sends later take 2 and 3. showSlot has no
  // answer name, so it uses up no number.
  EXPECT_THAT(SentWith("launchEvent"), ElementsAre("HalvikWagmoorSDK.launchEvent|22|WagmoorSDK|OnLaunchEventFinish#1"));
  EXPECT_THAT(SentWith("UpdateUserInfo"), ElementsAre()) << "init waits 0.1 s";
  Seconds(0.2);
  EXPECT_THAT(SentWith("UpdateUserInfo"), ElementsAre("HalvikWagmoorSDK.UpdateUserInfo|WagmoorSDK|OnUpdateUserInfoFinish#2"));
  EXPECT_THAT(SentWith("updateCurrencyInfo"),
              ElementsAre("HalvikWagmoorSDK.updateCurrencyInfo|WagmoorSDK|OnUpdateCurrencyInfoFinish#3"));
  EXPECT_THAT(SentWith("showSlot"), ElementsAre("HalvikWagmoorSDK.showSlot|1"));
}

TEST_F(WagmoorSDKTest, NothingCachedReadsAsTheDefaults) {
  // The script already holds "br", "R$" and 12.5, but no refresh has been asked for, so these
  // reads show that the getters use the cache and do not ask the SDK.
  EXPECT_EQ(WagmoorSDK::GetCountry(), "US");
  EXPECT_EQ(WagmoorSDK::GetCurrencyFlag(), "$");
  EXPECT_EQ(WagmoorSDK::GetCash(), 0.f);
  EXPECT_EQ(WagmoorSDK::GetCoin(), 0);
  EXPECT_EQ(WagmoorSDK::GetDollarCurrencyRate(), 1.f);
  EXPECT_EQ(WagmoorSDK::GetCountry("IN"), "IN") << "the caller's default";
}

TEST_F(WagmoorSDKTest, AGoodRefreshCachesEveryValueAndTellsAnalytics) {
  std::vector<bool> answers;
  // Both requests are open at once, and the answers are collected in one list, so the later check
  // also fixes how many callbacks ran.
  WagmoorSDK::UpdateUserInfo([&](bool ok) { answers.push_back(ok); });
  WagmoorSDK::UpdateCurrencyInfo([&](bool ok) { answers.push_back(ok); });
  EXPECT_TRUE(answers.empty()) << "the answers come as messages";
  Frames(2);
  EXPECT_THAT(answers, ElementsAre(true, true));
  EXPECT_EQ(Cached(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCASH), "12.5");
  // Coins are stored as an integer while cash is stored as text. The fallback of -1 keeps a
  // missing key from passing as a real balance of 0.
  EXPECT_EQ(engine::SettingsStore::Shared().GetInt(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCOIN, -1), 40);
  EXPECT_EQ(WagmoorSDK::GetCountry(), "BR") << "the country is cached in upper case";
  EXPECT_EQ(WagmoorSDK::GetCurrencyFlag(), "R$");
  EXPECT_EQ(WagmoorSDK::GetDollarCurrencyRate(), 5.f);
  EXPECT_THAT(SentWith("GameSensorsAPI"), ElementsAre("GameSensorsAPI.profileSet|{\"wagmoor_cash\":12.5}",
                                                      "GameSensorsAPI.registerSuperProperties|{\"wagmoor_dollar\":12.5}"));
  // An answered request leaves the pending table, so nothing is left for a second answer to run.
  EXPECT_EQ(WagmoorSDK::Instance().PendingRequests(), 0u);
}

TEST_F(WagmoorSDKTest, ALateAnswerReachesItsOwnRequestOnly) {
  // The first request goes out at 0 s and is due at 2 s. The second goes out at 1 s in the prompt
  // mode and is answered within two frames. Another 1.5 s brings the time to about 2.5 s, past the
  // first one's due time.
  standIn->script.cashSdk = CashSdk::Late;
  standIn->script.lateSeconds = 2;
  std::vector<std::string> got;
  WagmoorSDK::LaunchEvent(10, [&](bool ok, const Reward& r) { got.push_back("first " + std::to_string(ok) + " " + r.RewardContent); });
  Seconds(1);
  // The mode and amount change while the first request is open, yet its answer is still late and
  // still says 0.50. The differing amounts show that the contents were not swapped between the
  // callers.
  standIn->script.cashSdk = CashSdk::On;
  standIn->script.cashPerEvent = 0.75;
  WagmoorSDK::LaunchEvent(11, [&](bool ok, const Reward& r) { got.push_back("second " + std::to_string(ok) + " " + r.RewardContent); });
  Frames(2);
  EXPECT_THAT(got, ElementsAre("second 1 0.75"));
  Seconds(1.5);
  EXPECT_THAT(got, ElementsAre("second 1 0.75", "first 1 0.50"))
      << "two requests before the first answer: each answer goes to its own caller";
}

TEST_F(WagmoorSDKTest, ARepeatedAnswerIsDroppedSoARewardIsHandedOverOnce) {
  standIn->script.cashSdk = CashSdk::Twice;
  int rewards = 0, refreshes = 0;
  test::LogCapture log;
  WagmoorSDK::LaunchEvent(26, [&](bool ok, const Reward& r) {
    // A successful answer adds 1, so a repeat that got through would leave 2 here. The check on
    // refreshes does the same for a request without a reward.
    rewards += ok;
    EXPECT_EQ(r.RewardType, Reward::RewardTypeCoin);
    EXPECT_EQ(r.RewardContent, "100");
  });
  WagmoorSDK::UpdateUserInfo([&](bool) { ++refreshes; });
  Frames(2);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(refreshes, 1);
  // The warnings name the numbered method, so they also show that each repeat was matched to the
  // request it had already answered and not to the other one.
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
              ElementsAre(HasSubstr("repeated answer \"26,5,100\" to OnLaunchEventFinish#1"),
                          HasSubstr("repeated answer \"1\" to OnUpdateUserInfoFinish#2")));
}

TEST_F(WagmoorSDKTest, AFailedOrMalformedRefreshKeepsTheLastKnownValues) {
  // Cash, country, flag and rate are stored beforehand but coins are not, so the later read of 0
  // coins shows that a bad answer writes nothing of its own.
  Cache(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCASH, "20");
  Cache(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCOUNTRY, "IN");
  Cache(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCURRENCYFLAG, "₹");
  Cache(PrefsKeyDef::WAGMOORSDK_KEYLOCALWAGMOORDOLLARCURRENCYRATE, "4");
  // Both modes run over the same stored values. If the failing pass changed one of them, the
  // malformed pass would start from the wrong value and fail as well.
  for (CashSdk mode : {CashSdk::Failing, CashSdk::Malformed}) {
    standIn->script.cashSdk = mode;
    std::vector<bool> answers;
    WagmoorSDK::UpdateUserInfo([&](bool ok) { answers.push_back(ok); });
    WagmoorSDK::UpdateCurrencyInfo([&](bool ok) { answers.push_back(ok); });
    Frames(2);
    EXPECT_THAT(answers, ElementsAre(false, false)) << static_cast<int>(mode);
    EXPECT_EQ(Cached(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCASH), "20");
    EXPECT_EQ(WagmoorSDK::GetCountry(), "IN");
    EXPECT_EQ(WagmoorSDK::GetCurrencyFlag(), "₹");
    EXPECT_EQ(WagmoorSDK::GetCoin(), 0);
    // The dollar value is the stored cash divided by the stored rate, 20 / 4 = 5.
    EXPECT_FLOAT_EQ(Analytics::Instance().GetCashDollar(), 5.f) << "analytics keep the last dollar value";
  }
  // The lower-case fragment skips the "HalvikWagmoorSDK" lines and finds the analytics keys, so a
  // profileSet with "wagmoor_cash" would show up as an extra line. There is one line for each of
  // the two modes.
  EXPECT_THAT(SentWith("wagmoor"), ElementsAre("GameSensorsAPI.registerSuperProperties|{\"wagmoor_dollar\":20}",
                                               "GameSensorsAPI.registerSuperProperties|{\"wagmoor_dollar\":20}"))
      << "no profile change, and the super property keeps the known balance instead of 0";
}

TEST_F(WagmoorSDKTest, EventAnswersAreReadSafely) {
  struct Case {
    const char* answer;
    bool success;
    int type;
    const char* content;
  };
  // An answer reads as event, type, content. The first field is not checked ("x" passes) and a
  // fourth is ignored. The type must be 4 for cash or 5 for coins, so 7 and "four" are refused.
  // The content must be a finite number and not negative, and it is handed on as the text
  // received: "1.50" stays "1.50".
  const Case cases[] = {
      {"10,4,1.50", true, Reward::RewardTypeCash, "1.50"},
      {"x,5,300", true, Reward::RewardTypeCoin, "300"},
      {"10,4,0.25,extra", true, Reward::RewardTypeCash, "0.25"},
      {"0", false, 0, ""},
      {"-1", false, 0, ""},
      {"", false, 0, ""},
      {"10,4", false, 0, ""},
      {"10,four,1.50", false, 0, ""},
      {"10,7,1.50", false, 0, ""},
      {"10,4,", false, 0, ""},
      {"10,4,lots", false, 0, ""},
      {"10,4,-2", false, 0, ""},
      {"10,4,inf", false, 0, ""},
      {"10,4,<color=red>9</color>", false, 0, ""},
  };
  standIn->script.cashSdk = CashSdk::Off;  // the test answers itself
  for (const Case& c : cases) {
    // Empty means that the callback never ran, which a plain false could not tell from a refused
    // answer. It is declared inside the loop, so no case sees the result of the one before.
    std::optional<std::pair<bool, Reward>> got;
    const int id = WagmoorSDK::LaunchEvent(10, [&](bool ok, const Reward& r) { got = {ok, r}; });
    // The capture starts after the request is made, so only messages about the answer are counted.
    test::LogCapture log;
    // The message is addressed as Java would address it, with the returned number after #. It is
    // delivered inside this call, which is why no frame is stepped before the result is read.
    world.SendMessageTo(WagmoorSDK::kObjectName, std::string(WagmoorSDK::kOnLaunchEventFinish) + "#" + std::to_string(id),
                        c.answer);
    ASSERT_TRUE(got) << c.answer;
    EXPECT_EQ(got->first, c.success) << c.answer;
    EXPECT_EQ(got->second.RewardType, c.type) << c.answer;
    EXPECT_EQ(got->second.RewardContent, c.content) << c.answer;
    const bool noReward = std::string(c.answer) == "0";
    // The condition groups as (success or noReward) ? 0 : 1. A plain "0" is the normal way to say
    // that there is no reward and logs no error, while "-1" and the empty answer each log one.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.success || noReward ? 0 : 1) << c.answer;
  }
}

TEST_F(WagmoorSDKTest, AnOffSdkNeverAnswersAndNothingRuns) {
  standIn->script.cashSdk = CashSdk::Off;
  bool ran = false;
  WagmoorSDK::UpdateUserInfo([&](bool) { ran = true; });
  // A request has no time limit within these 5 s: it stays in the pending table, and its callback
  // is neither run nor dropped.
  Seconds(5);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(Android::IsSDKReady());
  EXPECT_EQ(WagmoorSDK::Instance().PendingRequests(), 1u);
}

TEST_F(WagmoorSDKTest, APageRunsItsExitActionAsSoonAsTheCallReturns) {
  std::vector<std::string> order;
  // The action reads the last bridge call while it runs, so the order shows two things: openDetail
  // had already gone out, and the action ran before OpenDetail returned.
  WagmoorSDK::OpenDetail([&] { order.push_back("exit after " + JavaBridge::Calls().back().method); });
  order.push_back("returned");
  EXPECT_THAT(order, ElementsAre("exit after openDetail", "returned"));
  test::LogCapture log;
  // Calling an empty std::function throws, so the missing action has to be noticed before the
  // call.
  WagmoorSDK::OpenCashOut({});
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "a missing exit action is said, not called";
}

TEST_F(WagmoorSDKTest, InitAndARegainedFocusUploadTheBalanceWithTheirTabs) {
  WagmoorSDK::Init();
  // These 18 frames cover init's short wait and the answers to the refreshes it then sends, so the
  // first upload already has the balance and the flag.
  Seconds(0.3);
  WagmoorSDK::OnApplicationFocus(false);
  WagmoorSDK::OnApplicationFocus(true);
  Frames(2);
  standIn->script.cashSdk = CashSdk::Off;
  WagmoorSDK::OnApplicationFocus(true);
  Frames(2);
  EXPECT_THAT(SentWith("bubble_dollar_total"),
              ElementsAre("HalvikStatisticsManager.upload103Statistics|2071|bubble_dollar_total|12.5|2|R$",
                          "HalvikStatisticsManager.upload103Statistics|2071|bubble_dollar_total|12.5|3|R$"))
      << "losing focus and a focus while the SDK is not ready ask nothing";
  EXPECT_EQ(SentWith("UpdateUserInfo").size(), 2u);
}

}  // namespace
}  // namespace bubble
