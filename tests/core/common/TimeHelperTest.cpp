/*
 * Checks the game's time source and the component that counts play time, both driven by a hand-set
 * clock instead of real time. The fixture installs that clock for the whole program and removes it
 * afterwards; the tests then move the clock or step a world and read the results. Analytics events
 * are observed as recorded bridge calls, so the recording is cleared before the calls that matter.
 */
#include "core/common/TimeHelper.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "core/common/GameConfig.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "core/common/GameConfig.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/JavaBridge.h"
#include "tests/fixtures/StoreFixture.h"

namespace bubble {
namespace {

constexpr std::int64_t kChristmas2026Utc = 1798156800;  // 2026-12-25 00:00:00 UTC, a Friday

class TimeHelperTest : public testing::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    auto c = std::make_unique<engine::ManualClock>();
    clock = c.get();
    // 13:05:07 UTC; with the one-hour offset below the local time is 14:05:07, which the text
    // checks expect.
    clock->SetUtcMillis(kChristmas2026Utc * 1000 + (13 * 3600 + 5 * 60 + 7) * 1000);
    clock->SetUtcOffsetSeconds(3600);
    // Ownership goes to the clock registry here, so the raw pointer the tests steer by has to be
    // taken before the move.
    engine::Clock::Install(std::move(c));
    JavaBridge::Clear();
  }
  void TearDown() override {
    engine::Clock::Install(nullptr);
    // The flag is global, and one test turns it on; left set, it would make later tests follow the
    // device clock.
    GameConfig::debug_version = false;
    StoreFixture::TearDown();
  }
  engine::ManualClock* clock = nullptr;
};

TEST_F(TimeHelperTest, NowIsLocalWallClockSecondsAndTextsFollowIt) {
  EXPECT_EQ(TimeHelper::GetTimeNow(), kChristmas2026Utc + 3600 + 13 * 3600 + 5 * 60 + 7);
  EXPECT_EQ(TimeHelper::ToUtcTimeSecond(TimeHelper::GetTimeNow()), clock->TrustedUtcSeconds());
  EXPECT_EQ(TimeHelper::GetDateNow(), "12/25/2026");
  EXPECT_EQ(TimeHelper::GetDateNowStatistics(), "Friday, December 25, 2026");
  EXPECT_EQ(TimeHelper::GetTimeNowStatistics(), "12/25/2026-14:05:07");
}

TEST_F(TimeHelperTest, MovingTheDeviceClockDoesNotMoveTheGameClockExceptInDebugBuilds) {
  std::int64_t before = TimeHelper::GetTimeNow();
  // Only the device time jumps ahead by one day; the trusted time stays. The debug flag decides
  // which of the two is read.
  clock->SetDeviceUtcMillis(clock->DeviceUtcMillis() + 86400 * 1000LL);
  EXPECT_EQ(TimeHelper::GetTimeNow(), before);
  GameConfig::debug_version = true;
  EXPECT_EQ(TimeHelper::GetTimeNow(), before + 86400);
}

TEST_F(TimeHelperTest, VideoCoolDown) {
  struct Case {
    const char* stored;  // null: absent
    std::int64_t offsetFromNow;
    int expected;
  };
  std::int64_t now = TimeHelper::GetTimeNow();
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  // An empty text stands for a stamp of now plus the offset. The cool-down is 600 seconds: a stamp
  // 100 seconds old leaves 500, one 601 seconds old gives 0 and not -1, and one 100 seconds ahead
  // is capped at 600. Unreadable stamps count as no wait.
  for (Case c : {Case{nullptr, 0, 0}, Case{"0", 0, 0}, Case{"", 0, 600}, Case{"", -601, 0}, Case{"", -100, 500},
                 Case{"", 100, 600}, Case{"12abc", 0, 0}, Case{"soon", 0, 0}}) {
    Prefs::Instance().RemoveKey(PrefsKeyDef::WATCHVIDEO_RECOVERTIME);
    if (c.stored) {
      std::string text = *c.stored ? c.stored : std::to_string(now + c.offsetFromNow);
      Prefs::Instance().SetString(PrefsKeyDef::WATCHVIDEO_RECOVERTIME, text);
    }
    EXPECT_EQ(TimeHelper::CountDownTime(), c.expected) << (c.stored ? c.stored : "absent") << " " << c.offsetFromNow;
  }
  engine::Log::SetSink({});
}

TEST_F(TimeHelperTest, DateTextsSplitIntoNumbers) {
  EXPECT_EQ(TimeHelper::GetDateFromString("2019,1,1"), (std::vector<int>{2019, 1, 1}));
  EXPECT_EQ(TimeHelper::GetDateFromShortDateString("12/25/2026"), (std::vector<int>{12, 25, 2026}));
  for (const char* bad : {"2019,x,1", "2019,,1", ""}) EXPECT_THROW(TimeHelper::GetDateFromString(bad), std::invalid_argument);
}

TEST_F(TimeHelperTest, TheComponentTicksEveryTwoSecondsAndResetsGameTimeOnResume) {
  GameSensorsDataHelper::Init();
  // Drops the calls made so far, so that the three counted below come from adding the component.
  JavaBridge::Clear();
  engine::World world;
  auto* helper = world.CreateObject("TimeHelper")->AddComponent<TimeHelper>();
  ASSERT_EQ(JavaBridge::Calls().size(), 3u) << "open_app, bubble_enters, bubble_pay_total";
  EXPECT_EQ(JavaBridge::Calls()[0].args[1], "open_app");
  TimeHelper::levelTime = 0;
  // 360 steps of 1/60 second make 6 seconds, or three ticks of 2; the ad interval counts down by
  // the same amount.
  for (int i = 0; i < 60 * 6; ++i) world.Step(1.0 / 60);
  EXPECT_EQ(TimeHelper::gameTime, 6);
  EXPECT_EQ(TimeHelper::adIntervalTime, -6);
  helper->OnApplicationPause(true);
  ASSERT_EQ(JavaBridge::Calls().back().args.size(), 2u);
  EXPECT_EQ(JavaBridge::Calls().back().args[0], "bubble_quit");
  EXPECT_NE(JavaBridge::Calls().back().args[1].find("\"stay_time\":6"), std::string::npos);
  helper->OnApplicationPause(false);
  EXPECT_EQ(TimeHelper::gameTime, 0);
  EXPECT_EQ(TimeHelper::levelTime, 6) << "level time goes on across a pause";
  GameSensorsDataHelper::Reset();
}

}  // namespace
}  // namespace bubble
