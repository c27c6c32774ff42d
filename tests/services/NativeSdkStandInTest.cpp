// The stand-in of the native SDKs: its script file, and how it answers through the bridge.

#include "services/sdk/NativeSdkStandIn.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/World.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "services/sdk/WagmoorHelper.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/services/BridgeFixture.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;
using CashSdk = NativeSdkStandIn::Script::CashSdk;

class NativeSdkStandInTest : public test::BridgeFixture {};

TEST_F(NativeSdkStandInTest, AScriptFileSetsWhatItNamesAndKeepsTheRest) {
  // The process id in the name keeps test runs going on at the same time from sharing the file.
  const fs::path file = fs::temp_directory_path() / ("bubble_standin_" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << R"({"userType": 2, "cashSdk": "late", "lateSeconds": 4, "cash": 7.5, "country": "BR",
                            "currencyFlag": "R$", "enteredByRecommenDialog": true})";
  const NativeSdkStandIn::Script s = NativeSdkStandIn::LoadScript(file);
  EXPECT_EQ(s.userType, 2);
  EXPECT_EQ(s.cashSdk, CashSdk::Late);
  EXPECT_EQ(s.lateSeconds, 4);
  EXPECT_EQ(s.cash, 7.5);
  EXPECT_EQ(s.country, "BR");
  EXPECT_TRUE(s.enteredByRecommenDialog);
  EXPECT_EQ(s.coinsPerEvent, 100) << "unnamed entries keep their defaults";

  test::LogCapture log;
  // Here userType has the wrong type and cashSdk is a word outside the known ones. Each falls back
  // to its own default and logs one error; the unparsable text below adds the third.
  std::ofstream(file) << R"({"userType": "one", "cashSdk": "sometimes"})";
  const NativeSdkStandIn::Script bad = NativeSdkStandIn::LoadScript(file);
  EXPECT_EQ(bad.userType, -1);
  EXPECT_EQ(bad.cashSdk, CashSdk::On);
  std::ofstream(file) << "{not json";
  EXPECT_EQ(NativeSdkStandIn::LoadScript(file).userType, -1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3) << "each fault is named";
  fs::remove(file);
  // A missing file is a normal case, not a fault, so the error count stays at 3.
  EXPECT_EQ(NativeSdkStandIn::LoadScript(file).cashSdk, CashSdk::On) << "no file: the defaults, quietly";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

TEST_F(NativeSdkStandInTest, ItAnswersForItsClassesUntilItGoesButASetAnswerWins) {
  {
    engine::World world;
    NativeSdkStandIn::Script script;
    script.userType = 3;
    NativeSdkStandIn::Install(world, script);
    EXPECT_TRUE(WagmoorHelper::CanShowWagmoor());
    EXPECT_TRUE(WagmoorHelper::IsSDKReady());
    // The set answer hides the scripted user type 3, so the gate closes. Clear drops only set
    // answers, and the 3 shows through again.
    JavaBridge::SetAnswer(CompanySDKInterfaces::BuySDK::kClass, "getUserType", "-1");
    EXPECT_FALSE(WagmoorHelper::CanShowWagmoor());
    JavaBridge::Clear();
    EXPECT_TRUE(WagmoorHelper::CanShowWagmoor()) << "clearing the answers leaves the stand-in";
  }
  // With no answer at all, the gate reads as closed and the SDK as not ready.
  EXPECT_FALSE(WagmoorHelper::CanShowWagmoor()) << "gone with its world";
  EXPECT_FALSE(WagmoorHelper::IsSDKReady());
}

}  // namespace
}  // namespace bubble
