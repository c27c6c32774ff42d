// The native bridge's call log, and that no SDK key or token reaches any log while the game
// starts, though each reaches the SDK it is for.

#include "services/JavaBridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/GameScenes.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "services/analytics/GameSensorsData.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "services/sdk/CompanySDKInterfacesWagmoor.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/services/BridgeFixture.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Long, distinct texts, so a substring search through a log does not match one of them by chance.
constexpr const char* kProductKey = "PRODKEY0123456789ABCDEFG";
constexpr const char* kAccessKey = "ACCESSKEY0123456789ABCDEFGHIJKLM";
constexpr const char* kToken = "tok3nPr0ject-0123abcde";
constexpr const char* kWagmoorKey = "WAGKEY0123456789ABCDEFGHI";
constexpr const char* kWagmoorSecret = "WAGSECRET0123456789ABCDEFGHIJKLM";

// A folder of the test's own: the shipped assets with Config/sdk.json replaced.
class SdkSettingsOverlay {
 public:
  // Config has to be a real folder because one of its files is replaced. Everything else is
  // linked, at the top level and again inside Config, so nothing is copied.
  explicit SdkSettingsOverlay(const std::string& sdkJson) {
    // The process id keeps parallel runs apart and the serial keeps overlays within one process
    // apart. Creating a link over an existing name would throw.
    static std::atomic<int> serial{0};
    // Made absolute because a relative link target is resolved from the folder holding the link,
    // not from the working directory.
    const fs::path real = fs::absolute(engine::Resources::DefaultRoot("", nullptr));
    root_ = fs::temp_directory_path() / ("bubble_sdk_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    fs::create_directories(root_ / "Config");
    for (const auto& entry : fs::directory_iterator(real))
      if (entry.path().filename() != "Config") fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(real / "Config"))
      if (entry.path().filename() != "sdk.json") fs::create_symlink(entry.path(), root_ / "Config" / entry.path().filename());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the new root is used.
    std::ofstream(root_ / "Config" / "sdk.json") << sdkJson;
    // The root is shared by the whole process, so every resource read from here on goes through
    // the overlay until it is destroyed.
    engine::Resources::Shared().SetRoot(root_);
  }
  // Puts back the default root, not whatever root was set before, so overlays must not be nested.
  // The root is switched before the folder goes. remove_all deletes the links themselves and does
  // not follow them, so the shipped assets stay, and the error code keeps the destructor from
  // throwing.
  ~SdkSettingsOverlay() {
    engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot("", nullptr));
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

// The values are pasted in without escaping, so a quote or a backslash in one of them would break
// the JSON.
std::string SdkJson(const std::string& productKey, const std::string& accessKey, const std::string& token,
                    const std::string& wagmoorKey = "", const std::string& wagmoorSecret = "") {
  return "{\"WagmoorApiKey\":\"" + wagmoorKey + "\",\"WagmoorApiSecret\":\"" + wagmoorSecret +
         "\",\"IDForOpenApp\":1889,\"Cid\":420,\"DataChannel\":\"412\",\"IDForProtocol19\":510,\"IDForProtocol45\":2069,"
         "\"IDForProtocol59\":\"com.bubble.game\",\"IDForProtocol103\":2071,\"IDForProtocol105\":510,"
         "\"ProductKey\":\"" + productKey + "\",\"AccessKey\":\"" + accessKey +
         "\",\"SensorsServer\":\"https://collect.example\",\"SensorsProjectToken\":\"" + token +
         "\",\"StatementHost\":\"https://content.example\"}";
}

// A line that is not complete JSON makes parse throw and fails the test. A file that cannot be
// opened gives an empty list.
std::vector<nlohmann::json> ReadLines(const fs::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// A file that cannot be opened reads as empty text, which would satisfy any check that something
// is absent. Both callers therefore also check for content that must be there.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class JavaBridgeTest : public test::BridgeFixture {
 protected:
  void SetUp() override {
    BridgeFixture::SetUp();
    logFile = fs::temp_directory_path() / ("bubble_calls_" + std::to_string(::getpid()) + "/NativeCalls.jsonl");
  }
  void TearDown() override {
    BridgeFixture::TearDown();
    std::error_code ec;
    fs::remove_all(logFile.parent_path(), ec);
  }
  fs::path logFile;
};

TEST_F(JavaBridgeTest, EachCallIsOneJsonLineWithItsTypedArguments) {
  JavaBridge::SetCallLog(logFile);
  // One argument of each sort. Secret takes the real value first and then the text that the log
  // shows in its place.
  JavaBridge::CallStatic("a.B", "m", {"text 蝎子", 7, true, JavaBridge::Value(std::vector<int>{1, 2}),
                                      JavaBridge::Value::CurrentActivity(), JavaBridge::Value::Secret("s3cret", "***")});
  JavaBridge::CallStatic("a.B", "none");
  // An empty path ends the logging, so the call after it leaves no line and the file holds two.
  JavaBridge::SetCallLog({});
  JavaBridge::CallStatic("a.B", "after");

  const std::vector<nlohmann::json> lines = ReadLines(logFile);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0]["time"].get<std::string>(), ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T.*Z"));
  nlohmann::json first = lines[0];
  // The time differs on each run, so it is checked by pattern and then removed. The JSON library
  // writes object keys in alphabetical order, which makes the remaining text comparable as a
  // whole, including that 7 and true are unquoted.
  first.erase("time");
  EXPECT_EQ(first.dump(), "{\"args\":[\"text 蝎子\",7,true,[1,2],\"currentActivity\",\"***\"],\"class\":\"a.B\","
                          "\"method\":\"m\"}");
  // A call without arguments still writes the field, as an empty array.
  EXPECT_EQ(lines[1]["args"], nlohmann::json::array());
  EXPECT_THAT(ReadAll(logFile), Not(HasSubstr("s3cret")));
  EXPECT_EQ(JavaBridge::Calls()[0].args[5], "s3cret") << "the native side gets the value itself";
}

TEST_F(JavaBridgeTest, KeysAndTheTokenReachTheirSdksButNoLog) {
  // The overlay must stand before the scene loads, since the settings are read from the shared
  // root. Declared first, it also outlives the world.
  SdkSettingsOverlay assets(SdkJson(kProductKey, kAccessKey, kToken, kWagmoorKey, kWagmoorSecret));
  JavaBridge::SetCallLog(logFile);
  test::LogCapture log;
  {
    // The inner block destroys the world while the call log is still open, so calls made during
    // its shutdown are covered too.
    engine::World world;
    GameScenes::Register(world);
    world.LoadSceneNow(std::string(GameScenes::kStartScene));
    // 300 frames are five seconds of play, so what starts some time after the scene loads is
    // covered as well.
    for (int i = 0; i < 300; ++i) world.Step(1.0 / 60.0);
  }
  JavaBridge::SetCallLog({});

  std::vector<std::string> buyInit, cashInit;
  std::string sensorsUrl;
  // If a class was initialised more than once, the last call wins here.
  for (const JavaBridge::Call& call : JavaBridge::Calls()) {
    if (call.className == CompanySDKInterfaces::BuySDK::kClass && call.method == "init") buyInit = call.args;
    if (call.className == CompanySDKInterfacesWagmoor::Android::kClass && call.method == "init") cashInit = call.args;
    if (call.className == GameSensorsData::kJavaClass && call.method == "init") sensorsUrl = call.args.at(0);
  }
  EXPECT_THAT(buyInit, ElementsAre("2069", "420", kProductKey, kAccessKey, "false"));
  EXPECT_THAT(cashInit, ElementsAre("420", "412", "510", "-1", kWagmoorKey, kWagmoorSecret, "false", "false", kWagmoorKey,
                                    kWagmoorSecret));
  EXPECT_EQ(sensorsUrl, std::string("https://collect.example/sa?project=production&token=") + kToken);

  const std::string callLog = ReadAll(logFile);
  EXPECT_THAT(callLog, HasSubstr("https://collect.example/sa?project=production&token=[withheld]"));
  // Each value is looked for in the call log and in every captured engine line, whatever its
  // level.
  for (const char* secret : {kProductKey, kAccessKey, kToken, kWagmoorKey, kWagmoorSecret}) {
    EXPECT_THAT(callLog, Not(HasSubstr(secret)));
    for (const auto& line : log.lines) EXPECT_THAT(line.second, Not(HasSubstr(secret)));
  }
}

TEST_F(JavaBridgeTest, AMalformedKeyIsNamedButNeitherLoggedNorSent) {
  const std::string wrong = "lowercase-key-that-is-wrong";
  // The product key has the wrong form and the token is too short, while the access key is well
  // formed. One bad entry makes LoadSettings return false and empties that entry, but the good one
  // is still taken over.
  SdkSettingsOverlay assets(SdkJson(wrong, kAccessKey, "short"));
  test::LogCapture log;
  EXPECT_FALSE(CompanySDKID::LoadSettings());
  EXPECT_EQ(CompanySDKID::ProductKey, "");
  EXPECT_EQ(CompanySDKID::AccessKey, kAccessKey);
  GameSensorsDataHelper::Init();
  const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
  // Exactly two errors across both calls, each naming the setting at fault; the loop below checks
  // that neither quotes the value.
  EXPECT_THAT(errors, ElementsAre(HasSubstr("ProductKey"), HasSubstr("SensorsProjectToken")));
  for (const auto& line : log.lines) {
    EXPECT_THAT(line.second, Not(HasSubstr(wrong)));
    EXPECT_THAT(line.second, Not(HasSubstr("short")));
  }
  // A rejected token does not stop the initialisation: the address is sent with nothing after
  // "token=".
  EXPECT_EQ(JavaBridge::Calls().back().args.at(0), "https://collect.example/sa?project=production&token=");
}

}  // namespace
}  // namespace bubble
