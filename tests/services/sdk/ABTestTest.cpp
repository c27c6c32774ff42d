// The A/B tests: the fetch schedule, the cache of the answers, the level-order freeze, the
// video-button switch, and the stand-in SDK's local file; the SDK answers late, twice or never.

#include "services/sdk/ABTestRemoteConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Clock.h"
#include "engine/ManualClock.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "services/JavaBridge.h"
#include "services/sdk/ABTestManager.h"
#include "services/sdk/ABTestSDK.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/services/sdk/RemoteFileFixture.h"

namespace bubble {
namespace {

using engine::LogLevel;

constexpr double kFrame = 1.0 / 60.0;
constexpr std::int64_t kStartMillis = 1710072000000;  // 2024-03-10 12:00:00 UTC
constexpr std::int64_t kStartSeconds = kStartMillis / 1000;
// Cache writes under this prefix straight into the settings store, so a test can plant an answer
// without a fetch.
const std::string kCachePrefix = PrefsKeyDef::GAMEHALVIKREMOTECONFIG_LOCALDATA_PREFIX;

// An A/B SDK whose answers the test sends; it keeps the values of the answer to come.
class FakeABTestSDK : public ABTestSDK {
 public:
  std::vector<std::string> fetches;  // "object|method|sids|userType|channel"
  std::map<std::string, std::string> values;

  void init(int, int) override { ++inits; }
  void fectch(const std::string& object, const std::string& method, const std::vector<int>& sids, int userType,
              const std::string& channel) override {
    // The ids are joined by commas, so {747, 724} with user type -1 and an empty channel is
    // recorded as "ABTestManager|OnFetchFinish|747,724|-1|", ending in a bar.
    std::string ids;
    for (int id : sids) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    fetches.push_back(object + "|" + method + "|" + ids + "|" + std::to_string(userType) + "|" + channel);
  }
  bool containsKey(const std::string& key) override { return values.contains(key); }
  // at() throws for a key the answer lacks, so a caller has to ask containsKey first.
  std::string getStringCfgValue(const std::string& key) override { return values.at(key); }
  int inits = 0;
};

class ABTestTest : public ::testing::Test {
 protected:
  // The store, the clock and the SDK are process-wide, so they are replaced before the test body
  // runs. The raw pointers are taken before the move because Install receives the ownership;
  // clock_ and sdk_ are of use only while those objects stay installed.
  ABTestTest() {
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    Prefs::Instance().ResetListeners();
    auto clock = std::make_unique<engine::ManualClock>(kStartMillis);
    clock_ = clock.get();
    engine::Clock::Install(std::move(clock));
    auto sdk = std::make_unique<FakeABTestSDK>();
    sdk_ = sdk.get();
    ABTestSDK::Install(std::move(sdk));
    JavaBridge::Clear();
  }
  ~ABTestTest() override {
    ABTestSDK::Install(nullptr);
    JavaBridge::Clear();
    engine::Clock::Install(nullptr);
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  }

  // Moves the clock and the world together, the clock first so that a frame sees its own time.
  // Adding 0.5 rounds to the nearest frame: 2.9 s is 174 frames, and a quotient a hair below that
  // would otherwise be cut to 173.
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
      clock_->AdvanceSeconds(kFrame);
      world.Step(kFrame);
    }
  }
  /// The SDK answers by message to the manager's object, delivered at the next frame.
  void Answer(const std::string& status, std::map<std::string, std::string> values) {
    // The values must be in place before the message arrives, because they are read back from the
    // SDK while it is handled.
    sdk_->values = std::move(values);
    world.PostMessage(ABTestManager::kObjectName, ABTestManager::kOnFetchFinish, status);
    world.Step(kFrame);
  }
  static std::optional<std::string> Cached(const std::string& key) { return ABTestManager::CachedValue(key); }
  static void Cache(const std::string& key, const std::string& value) {
    engine::SettingsStore::Shared().SetString(kCachePrefix + key, value);
  }

  engine::World world;
  engine::ManualClock* clock_ = nullptr;
  FakeABTestSDK* sdk_ = nullptr;
  Prefs& prefs = Prefs::Instance();
};

TEST_F(ABTestTest, FetchesGoOutAfterThreeSecondsAndThenEveryEightHours) {
  ABTestRemoteConfig::InitABTest();
  EXPECT_EQ(sdk_->inits, 1);
  Seconds(2.9);
  EXPECT_TRUE(sdk_->fetches.empty());
  // 174 frames and 12 more make 3.1 s, just past the first fetch at 3 s, which is the time stored
  // below.
  Seconds(0.2);
  ASSERT_EQ(sdk_->fetches, std::vector<std::string>{"ABTestManager|OnFetchFinish|747,724|-1|"});
  EXPECT_EQ(engine::SettingsStore::Shared().GetInt(PrefsKeyDef::COMPANYSDK_LASTFECTCHTIME), kStartSeconds + 3);

  // No answer ever comes: the checks every 60 s wait out the 8 hours from the request.
  Seconds(120.0);
  EXPECT_EQ(sdk_->fetches.size(), 1u);
  // Only the clock jumps, since stepping 8 hours would take 1,728,000 frames. The request was
  // 120.1 s old, so it is now 0.1 s past the limit, and one check interval of frames is enough for
  // a check to notice.
  clock_->AdvanceSeconds(ABTestManager::kRefetchAfterSeconds - 120);
  Seconds(ABTestManager::kCheckIntervalSeconds);
  EXPECT_EQ(sdk_->fetches.size(), 2u);
}

TEST_F(ABTestTest, TheLevelOrderFreezesAtTheFirstSuccessAndTheCacheFollowsTheLast) {
  ABTestRemoteConfig::InitABTest();
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::ABTestValueKey), ABTestRemoteConfig::kNotFrozen);
  // Reading the order does not freeze it: the first success below still moves the variant from
  // kNotFrozen to 1.
  EXPECT_EQ(ABTestRemoteConfig::GetLevelOrder(), 0) << "the first run plays the first order";

  Answer("0", {{"difficulty_number", "191216b"}});
  EXPECT_FALSE(Cached("difficulty_number")) << "a failed answer leaves the cache";
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::GET_ABVALUE_SUCCESS, false));

  Answer("1", {{"difficulty_number", "191216b"}, {"function_switch", "2"}});
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::ABTestValueKey), 1);
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::GET_ABVALUE_SUCCESS, false));
  EXPECT_FALSE(ABTestRemoteConfig::CanShowVideoCount());

  // The new tag stands for order 0, so the cache and the frozen variant now disagree on purpose;
  // GetLevelOrder has to follow the frozen one.
  Answer("1", {{"difficulty_number", "191216a"}});
  EXPECT_EQ(Cached("difficulty_number"), "191216a");
  EXPECT_FALSE(Cached("function_switch")) << "a key the answer lacks is deleted";
  EXPECT_TRUE(ABTestRemoteConfig::CanShowVideoCount()) << "back to the default 1";
  EXPECT_EQ(ABTestRemoteConfig::GetLevelOrder(), 1) << "the variant stays frozen";
}

// One row: the stored variant, the cached "difficulty_number" tag (nullopt leaves the key absent)
// and the variant expected from the two.
struct VariantCase {
  const char* name;
  int stored;
  std::optional<const char*> cached;
  int variant;
};

class LevelOrderVariantTest : public ABTestTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(LevelOrderVariantTest, TheStoredVariantWinsElseTheTag) {
  const VariantCase& c = GetParam();
  prefs.SetInt(PrefsKeyDef::ABTestValueKey, c.stored);
  if (c.cached) Cache("difficulty_number", *c.cached);
  EXPECT_EQ(ABTestRemoteConfig::GetABTestValue(), c.variant);
}

// A stored 0 or 1 wins, even 0 against the tag "191216b". With -1 or 7, neither of which names an
// order, the tag decides: "191216b" gives 1, and an unknown or absent tag gives 0.
INSTANTIATE_TEST_SUITE_P(Variants, LevelOrderVariantTest,
                         ::testing::Values(VariantCase{"NotFrozenB", -1, "191216b", 1},
                                           VariantCase{"NotFrozenDefault", -1, std::nullopt, 0},
                                           VariantCase{"NotFrozenUnknownTag", -1, "191216c", 0},
                                           VariantCase{"SetByTheDebugPanel", 0, "191216b", 0},
                                           VariantCase{"FrozenB", 1, std::nullopt, 1},
                                           VariantCase{"StoredValueOfNoOrder", 7, "191216b", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ABTestTest, AVideoSwitchThatIsNoNumberReadsAsItsDefault) {
  test::LogCapture log;
  Cache("function_switch", "0");
  EXPECT_FALSE(ABTestRemoteConfig::CanShowVideoCount());
  Cache("function_switch", "one");
  EXPECT_TRUE(ABTestRemoteConfig::CanShowVideoCount());
  // One warning in all: "0" is a valid number, and only "one" falls back to the default.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(ABTestTest, StartUpMarksAnOldPlayerAndResetsTheVariantOnce) {
  Cache("difficulty_number", "004b");
  prefs.SetInt(PrefsKeyDef::ABTestValueKey, 1);
  prefs.SetBool(PrefsKeyDef::GET_ABVALUE_SUCCESS, true);
  ABTestRemoteConfig::InitABTest();
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::IS_WAGMOOR_LEVEL_REWARD_OLD_PLAYER, false));
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::ABTestValueKey), ABTestRemoteConfig::kNotFrozen);
  // The fallback is true here, so the check passes only if false was really stored; a merely
  // deleted key would fail it.
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::GET_ABVALUE_SUCCESS, true));

  prefs.SetInt(PrefsKeyDef::ABTestValueKey, 1);
  ABTestRemoteConfig::InitABTest();
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::ABTestValueKey), 1) << "the reset runs once";
}

TEST_F(ABTestTest, TheStandInAnswersFromTheLocalFile) {
  ABTestSDK::Install(nullptr);  // the stand-in
  test::RemoteFile folder;
  ABTestRemoteConfig::InitABTest();
  Seconds(ABTestManager::kFirstFetchSeconds + 0.1);
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::GET_ABVALUE_SUCCESS, false)) << "no file: the fetch fails";

  folder.Write(R"({"abtest": {"difficulty_number": "191216b", "function_switch": 0, "other": [1]}})");
  // Fetch is called directly because the schedule would hold the next request back for hours; the
  // answer is then handled in the following frame.
  ABTestManager::Instance().Fetch();
  world.Step(kFrame);
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::ABTestValueKey), 1);
  EXPECT_EQ(Cached("function_switch"), "0");
  // The first fectch failed, so no value was read after it. The second succeeded and was followed
  // by one containsKey and getStringCfgValue pair for each of the two keys; "other" is not asked
  // for.
  EXPECT_EQ(JavaBridge::MethodsOf(CompanySDKInterfaces::ABTest::kClass),
            (std::vector<std::string>{"init", "fectch", "fectch", "containsKey", "getStringCfgValue", "containsKey",
                                      "getStringCfgValue"}));
}

}  // namespace
}  // namespace bubble
