// Remote configuration: the stand-in's local file with good, bad and missing values, a service
// that answers late, twice or never, and the checks of the texts it hands over.

#include "services/sdk/GameRemoteConfig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "services/sdk/RemoteConfigClient.h"
#include "services/sdk/RemoteValueText.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/services/sdk/FakeRemoteConfigClient.h"
#include "tests/services/sdk/RemoteFileFixture.h"

namespace bubble {
namespace {

using engine::LogLevel;
using Client = RemoteConfigClient;

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kInitFinish = "GameRemoteConfig Init Finish";

class RemoteConfigTest : public ::testing::Test {
 protected:
  // The client is process-wide, so it is reset on both sides of a test; a test that wants a fake
  // installs it before StartConfig.
  RemoteConfigTest() { Client::Install(nullptr); }
  ~RemoteConfigTest() override { Client::Install(nullptr); }

  /// The start scene's component, started.
  GameRemoteConfig& StartConfig() {
    // The component starts within this one frame, so the file or the fake client must be in place
    // before the call.
    auto* config = world.CreateObject("GameRemoteConfig")->AddComponent<GameRemoteConfig>();
    world.Step(kFrame);
    return *config;
  }
  bool Logged(LogLevel level, const std::string& fragment) const {
    for (const std::string& line : log.Texts(level))
      if (line.find(fragment) != std::string::npos) return true;
    return false;
  }

  // Declared before the world, so it is built first and destroyed last and also captures what the
  // world logs while it is torn down.
  test::LogCapture log;
  engine::World world;
};

struct FileCase {
  const char* name;
  std::optional<const char*> file;
  std::int64_t adLevel;
  std::int64_t adInterval;
  const char* version;
  bool actionRuns;
  LogLevel reported;  // the level at which the file's trouble is logged (Info: none)
};

class RemoteFileTest : public RemoteConfigTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(RemoteFileTest, ValuesComeFromTheFileAndABadOneReadsAsItsDefault) {
  const FileCase& c = GetParam();
  test::RemoteFile folder;
  if (c.file) folder.Write(*c.file);
  GameRemoteConfig& config = StartConfig();
  EXPECT_TRUE(config.IsInitialised());
  // Being initialised and running the action are separate: a broken file leaves the component
  // initialised, but the finish line is never logged.
  EXPECT_EQ(Logged(LogLevel::Info, kInitFinish), c.actionRuns);
  EXPECT_EQ(GameRemoteConfig::GetLong(GameRemoteConfig::AD_LEVEL), c.adLevel);
  EXPECT_EQ(GameRemoteConfig::GetLong(GameRemoteConfig::AD_INTERVAL), c.adInterval);
  EXPECT_EQ(GameRemoteConfig::GetString(GameRemoteConfig::APP_ANDROID_VERSION), c.version);
  if (c.reported != LogLevel::Info) EXPECT_GE(log.Count(c.reported), 1);
  else EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

// A number may be written as text, so "30" reads as 30, while "eight", 7.5 and an object fall back
// to 5, 90 and "-1" with a warning. 99999999999999999999 does not fit 64 bits and also gives 90. A
// missing file or "remote" section is no trouble, but a file that cannot be parsed, or a section
// that is an array, is an error, and then even the readable ad_level 8 is not used.
INSTANTIATE_TEST_SUITE_P(
    Files, RemoteFileTest,
    ::testing::Values(
        FileCase{"NoFile", std::nullopt, 5, 90, "-1", true, LogLevel::Info},
        FileCase{"GoodValues", R"({"remote": {"ad_level": 8, "ad_interval": "30", "app_android_version": "1.2.0"}})", 8,
                 30, "1.2.0", true, LogLevel::Info},
        FileCase{"NoRemoteSection", R"({"abtest": {"function_switch": 2}})", 5, 90, "-1", true, LogLevel::Info},
        FileCase{"BadValues", R"({"remote": {"ad_level": "eight", "ad_interval": 7.5, "app_android_version": {"v": 2}}})",
                 5, 90, "-1", true, LogLevel::Warning},
        FileCase{"Overflow", R"({"remote": {"ad_interval": "99999999999999999999"}})", 5, 90, "-1", true,
                 LogLevel::Warning},
        FileCase{"BrokenJson", R"({"remote": {"ad_level": 8,)", 5, 90, "-1", false, LogLevel::Error},
        FileCase{"SectionNotAnObject", R"({"remote": [8, 30]})", 5, 90, "-1", false, LogLevel::Error}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, AServiceThatAnswersLateTwiceOrNever) {
  auto fake = std::make_unique<test::FakeRemoteConfigClient>();
  // The reference is taken before the move, so the test can go on answering the client that
  // Install now owns.
  test::FakeRemoteConfigClient& client = *fake;
  Client::Install(std::move(fake));
  StartConfig();
  ASSERT_EQ(client.pendingFetches.size(), 1u);
  for (int f = 0; f < 120; ++f) world.Step(kFrame);
  EXPECT_EQ(GameRemoteConfig::GetLong(GameRemoteConfig::AD_INTERVAL), 90) << "no answer yet: the default";
  EXPECT_FALSE(Logged(LogLevel::Info, kInitFinish));

  // A late answer is activated at once; a second answer for the same fetch is taken too, but
  // the game's action runs only once.
  client.pendingFetches.push_back(client.pendingFetches.front());
  ASSERT_TRUE(client.Answer(test::FakeRemoteConfigClient::Success({{GameRemoteConfig::AD_INTERVAL, "45"}})));
  EXPECT_EQ(GameRemoteConfig::GetLong(GameRemoteConfig::AD_INTERVAL), 45);
  ASSERT_TRUE(client.Answer(test::FakeRemoteConfigClient::Success({{GameRemoteConfig::AD_INTERVAL, "60"}})));
  EXPECT_EQ(GameRemoteConfig::GetLong(GameRemoteConfig::AD_INTERVAL), 60);
  int finishes = 0;
  // Counts whole lines equal to the text, each comparison adding 0 or 1; Logged could only tell
  // that there was at least one.
  for (const std::string& line : log.Texts(LogLevel::Info)) finishes += line == kInitFinish;
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(GameRemoteConfig::GetLong(GameRemoteConfig::AD_LEVEL), 5) << "a key the service did not send";
}

TEST_F(RemoteConfigTest, FailuresOnlyLogAndKeepTheDefaults) {
  auto fake = std::make_unique<test::FakeRemoteConfigClient>();
  test::FakeRemoteConfigClient& client = *fake;
  client.dependencies = Client::DependencyStatus::UnavailableMissing;
  Client::Install(std::move(fake));
  GameRemoteConfig& config = StartConfig();
  EXPECT_FALSE(config.IsInitialised());
  EXPECT_TRUE(client.pendingFetches.empty()) << "no fetch in a run without the service";
  EXPECT_TRUE(Logged(LogLevel::Error, "UnavailableMissing"));

  client.dependencies = Client::DependencyStatus::Available;
  // The fake reports its dependencies synchronously, so this second init has its fetch pending at
  // once and no frame is needed before Answer.
  config.init({});
  Client::FetchAnswer throttled;
  throttled.outcome = Client::TaskOutcome::Faulted;
  throttled.status = Client::LastFetchStatus::Failure;
  throttled.reason = Client::FailureReason::Throttled;
  throttled.throttledEndMillis = 1710075600000;
  // A faulted answer that still carries values: they must be dropped, so AD_LEVEL stays 5 and does
  // not become 1.
  throttled.values = {{GameRemoteConfig::AD_LEVEL, "1"}};
  ASSERT_TRUE(client.Answer(throttled));
  EXPECT_TRUE(Logged(LogLevel::Info, "Fetch throttled until 2024-03-10 13:00:00 UTC"));
  EXPECT_EQ(GameRemoteConfig::GetLong(GameRemoteConfig::AD_LEVEL), 5);
}

// Outer spaces and a single sign are accepted, but the rest must be digits to the end: "12abc",
// "7.5" and "1e3" give nothing rather than a leading part. A number too large for 64 bits gives
// nothing either, instead of being clamped.
TEST(RemoteValueTextTest, OnlyWholeNumbersRead) {
  const struct {
    const char* text;
    std::optional<std::int64_t> value;
  } cases[] = {{"5", 5},        {" -12 ", -12},   {"+7", 7},       {"7.5", std::nullopt}, {"12abc", std::nullopt},
               {"", std::nullopt}, {"+-3", std::nullopt}, {"1e3", std::nullopt}, {"99999999999999999999", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(RemoteValueText::ToWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace bubble
