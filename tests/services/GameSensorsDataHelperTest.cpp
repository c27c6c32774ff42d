#include "services/GameSensorsDataHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/JavaBridge.h"

namespace bubble {
namespace {

class GameSensorsDataHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameSensorsDataHelper::Reset();
    JavaBridge::Clear();
  }
  void TearDown() override {
    GameSensorsDataHelper::Reset();
    JavaBridge::Clear();
  }
  static std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const auto& call : JavaBridge::Calls()) {
      std::string line = call.method;
      for (const auto& arg : call.args) line += "|" + arg;
      out.push_back(line);
    }
    return out;
  }
};

TEST_F(GameSensorsDataHelperTest, NothingIsSentBeforeInitAndEmptyProfilesAreDropped) {
  GameSensorsDataHelper::TrackWithLevelInfo("e", {KV::New("a", 1)});
  GameSensorsDataHelper::ProfileSet({KV::New("a", 1)});
  GameSensorsDataHelper::RegisterSuperProperties({KV::New("a", 1)});
  EXPECT_TRUE(JavaBridge::Calls().empty());

  GameSensorsDataHelper::Init();
  JavaBridge::Clear();
  GameSensorsDataHelper::ProfileSet({});
  GameSensorsDataHelper::RegisterSuperProperties({});
  EXPECT_TRUE(JavaBridge::Calls().empty());
  GameSensorsDataHelper::ProfileSet({KV::New("level", "4")});
  GameSensorsDataHelper::RegisterSuperProperties({KV::New("role_level", 4)});
  EXPECT_EQ(Sent(), (std::vector<std::string>{"profileSet|{\"level\":\"4\"}", "registerSuperProperties|{\"role_level\":4}"}));
}

TEST_F(GameSensorsDataHelperTest, LevelInfoComesFirstAndACallerKeyKeepsItsPlace) {
  GameSensorsDataHelper::Init();
  JavaBridge::Clear();
  GameSensorsDataHelper::Context() = {"3", 4, 17};
  GameSensorsDataHelper::TrackWithLevelInfo("e", {KV::New("x", true), KV::New("begin_level", 9)});
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        "track|e|{\"begin_event\":\"3\",\"begin_level\":9,\"begin_level_number\":17,\"x\":true}"});
}

}  // namespace
}  // namespace bubble
