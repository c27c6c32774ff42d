// The re-engagement dialog, the background service and the feedback mail through their Java
// classes: the entry through the dialog runs the hub's action once, the heartbeat, the resume
// notices, and the mail's joined infos.

#include "services/sdk/HalvikRecommenDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"
#include "services/sdk/HalvikProcessDaemonInterfaces.h"
#include "services/sdk/HalvikRecommenDialogInterfaces.h"
#include "services/sdk/HalvikUtil.h"
#include "services/sdk/NativeSdkStandIn.h"
#include "tests/services/BridgeFixture.h"

namespace bubble {
namespace {

using ::testing::ElementsAre;
using Kind = JavaBridge::Value::Kind;

constexpr double kFrame = 1.0 / 60.0;

// The world is stepped by hand, so time passes only through Seconds and a test can check the
// moment just before and just after something is due.
class HalvikBridgesTest : public test::BridgeFixture {
 protected:
  void SetUp() override {
    BridgeFixture::SetUp();
    world.MakeCurrent();
  }
  // Rounds to the nearest whole frame, so 0.1 s is 6 frames and 9.8 s is 588. Without the added
  // 0.5 a quotient that lands just under a whole number would lose a frame.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) world.Step(kFrame);
  }
  // Counts exact name matches among the recorded calls of the dialog's class; each comparison adds
  // 0 or 1.
  static int Count(const std::string& method) {
    int n = 0;
    for (const std::string& m : JavaBridge::MethodsOf(HalvikRecommenDialogInterfaces::kClass)) n += m == method;
    return n;
  }
  engine::World world;
};

TEST_F(HalvikBridgesTest, AnEntryThroughTheDialogRunsTheActionOnceAtStart) {
  NativeSdkStandIn::Script script;
  script.enteredByRecommenDialog = true;
  NativeSdkStandIn::Install(world, script);
  int entries = 0;
  HalvikRecommenDialog::Instance().Init([&] { ++entries; }, false, "2071");
  EXPECT_EQ(entries, 0) << "nothing before the component starts";
  Seconds(0.1);
  EXPECT_EQ(entries, 1);
  // Losing and regaining focus together add one call, the last OnGameResume in the list below. The
  // entry flag is not read again, so the action cannot run twice.
  HalvikRecommenDialog::Instance().OnApplicationFocus(false);
  HalvikRecommenDialog::Instance().OnApplicationFocus(true);
  Seconds(0.1);
  EXPECT_EQ(entries, 1) << "a regained focus only tells the dialog";
  EXPECT_THAT(Sent(), ElementsAre("RecommenDialog.EnableLog|false", "RecommenDialog.Set103ProtocolFunID|2071",
                                  "RecommenDialog.OnGameResume",
                                  "RecommenDialog.GetEnterGameByRecommenDialogFlagAndConsumeIt",
                                  "RecommenDialog.HeartBeat", "RecommenDialog.OnGameResume"));
  // The recorded text "false" looks the same for a bool and a string; only the kind shows that a
  // real bool was passed.
  EXPECT_EQ(JavaBridge::Calls()[0].kinds, std::vector<Kind>{Kind::Bool});
}

TEST_F(HalvikBridgesTest, AStartWithoutAnEntryRunsNothingAndTheHeartbeatGoesEveryTenSeconds) {
  int entries = 0;
  HalvikRecommenDialog::Instance().Init([&] { ++entries; }, false, "2071");
  Seconds(0.1);
  EXPECT_EQ(Count("HeartBeat"), 1) << "at start";
  // This brings the total to 9.9 s, still inside the first interval. The next 0.2 s crosses the
  // ten-second mark, and ten more seconds reach 20.1 s and the third beat.
  Seconds(9.8);
  EXPECT_EQ(Count("HeartBeat"), 1);
  Seconds(0.2);
  EXPECT_EQ(Count("HeartBeat"), 2);
  Seconds(10);
  EXPECT_EQ(Count("HeartBeat"), 3);
  EXPECT_EQ(entries, 0);
}

TEST_F(HalvikBridgesTest, TheServiceSwitchAndTheMailGoToTheirClassesWithTheirTypes) {
  HalvikProcessDaemonInterfaces::SetFunction(HalvikProcessDaemonInterfaces::FunctionKeyRecommenDialog, true);
  HalvikRecommenDialogInterfaces::SetRecommenDialogShowIntervalTime1(1440);
  HalvikUtil::sendEmailWithCustomCommonInfo("help@example", "Feedback", {"Level 3", "Device x"}, "suggest", "info",
                                            false);
  EXPECT_THAT(Sent(), ElementsAre("MainService.SetFunction|FunctionKeyRecommenDialog|true",
                                  "RecommenDialog.SetRecommenDialogShowIntervalTime1|1440",
                                  "Util.sendEmailWithCustomCommonInfo|help@example|Feedback|Level 3\nDevice x\n|suggest|"
                                  "info|false"));
  // The indexes follow the order of the three calls above: the switch, the interval, the mail.
  EXPECT_EQ(JavaBridge::Calls()[0].kinds, (std::vector<Kind>{Kind::String, Kind::Bool}));
  EXPECT_EQ(JavaBridge::Calls()[1].kinds, std::vector<Kind>{Kind::Int});
  EXPECT_EQ(JavaBridge::Calls()[2].kinds.back(), Kind::Bool);
  // Every info ends with its own newline, the last one too, so the body above reads "Level
  // 3\nDevice x\n" and an empty list adds nothing.
  EXPECT_EQ(HalvikUtil::JoinInfos({}), "");
  EXPECT_EQ(HalvikUtil::JoinInfos({"one"}), "one\n");
}

}  // namespace
}  // namespace bubble
