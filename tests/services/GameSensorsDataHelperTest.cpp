// Event analytics: the JSON text of the members, what is sent before and after the start, the
// level context put first, the level result event, and the context filled from the level played.

#include "services/analytics/GameSensorsDataHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/GameDataManager.h"
#include "core/prefs/PrefsHelper.h"
#include "core/common/TimeHelper.h"
#include "services/analytics/GameSensorsModel.h"
#include "tests/fixtures/PlayFlowFixture.h"
#include "tests/services/BridgeFixture.h"

namespace bubble {
namespace {

using ::testing::ElementsAre;

// Each test begins with event analytics not started; those that expect records call
// StartEventAnalytics first.
class GameSensorsDataHelperTest : public test::BridgeFixture {};

TEST_F(GameSensorsDataHelperTest, MembersBecomeCompactJsonInListOrder) {
  struct Case {
    const char* what;
    std::vector<KV> args;
    const char* json;
  };
  // Numbers are written in their shortest form, so 5.0 becomes 5, and 0.123456 is rounded to
  // 0.12346. For the repeated key, a stays in front of b but carries the later x.
  const Case cases[] = {
      {"no members", {}, "{}"},
      {"each kind",
       {KV::New("s", "蝎子"), KV::New("i", -3), KV::New("b", true), KV::New("d", 5.0),
        KV::New("l", std::int64_t{1710072000}), KV::New("f", 0.123456f)},
       "{\"s\":\"蝎子\",\"i\":-3,\"b\":true,\"d\":5,\"l\":1710072000,\"f\":0.12346}"},
      {"fractions keep their decimal point", {KV::New("f", 0.5f), KV::New("g", -2.25)}, "{\"f\":0.5,\"g\":-2.25}"},
      {"a repeated key keeps its first place and the later value",
       {KV::New("a", 1), KV::New("b", 2), KV::New("a", "x")}, "{\"a\":\"x\",\"b\":2}"},
      {"texts are escaped as JSON requires", {KV::New("t", "a\"b\\c\nd")}, "{\"t\":\"a\\\"b\\\\c\\nd\"}"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameSensorsDataHelper::ToJsonString(c.args), c.json) << c.what;
}

TEST_F(GameSensorsDataHelperTest, NothingIsSentBeforeTheStartAndEmptyPropertyListsAreDropped) {
  // All six entry points are tried, since each has to hold back by itself until the start. Nothing
  // is queued either: the records expected further down include none of these.
  GameSensorsDataHelper::Track("e", {KV::New("a", 1)});
  GameSensorsDataHelper::TrackWithLevelInfo("e", {});
  GameSensorsDataHelper::ProfileSet({KV::New("a", 1)});
  GameSensorsDataHelper::RegisterSuperProperties({KV::New("a", 1)});
  GameSensorsDataHelper::TrackInstallation({});
  GameSensorsDataHelper::GameResult("胜利");
  EXPECT_TRUE(JavaBridge::Calls().empty());

  StartEventAnalytics();
  // An empty list means different things here. Setting properties with nothing to set is dropped,
  // while an event without members is still an event and goes out with an empty object.
  GameSensorsDataHelper::ProfileSet({});
  GameSensorsDataHelper::RegisterSuperProperties({});
  GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_QUIT, {});
  GameSensorsDataHelper::TrackInstallation({});
  GameSensorsDataHelper::ProfileSet({KV::New("level", "4")});
  GameSensorsDataHelper::RegisterSuperProperties({KV::New("role_level", 4)});
  EXPECT_THAT(Sent(), ElementsAre("GameSensorsAPI.track|bubble_quit|{}", "GameSensorsAPI.trackInstallation|{}",
                                  "GameSensorsAPI.profileSet|{\"level\":\"4\"}",
                                  "GameSensorsAPI.registerSuperProperties|{\"role_level\":4}"));
}

TEST_F(GameSensorsDataHelperTest, TheLevelContextComesFirstAndACallersKeyKeepsItsPlace) {
  StartEventAnalytics();
  GameSensorsModel& model = GameSensorsModel::Instance();
  // Gives the context its values for outside a level: -1 for both numbers, and the label -1
  // because the fixture leaves the level source empty.
  model.ClearLevelData();
  GameSensorsDataHelper::TrackWithLevelInfo(GameSensorsEvent::BUBBLE_SHOP_ENTER, {KV::New("x", true)});
  model.begin_event = "收集活动，";
  model.begin_level = 4;
  model.begin_level_number = 17;
  // The context is put in front and the caller's members follow, so begin_level occurs twice. By
  // the repeated key rule it stays in second place but takes the caller's 9 over the model's 4.
  GameSensorsDataHelper::TrackWithLevelInfo("e", {KV::New("x", true), KV::New("begin_level", 9)});
  EXPECT_THAT(Sent(), ElementsAre("GameSensorsAPI.track|bubble_shop_enter|{\"begin_event\":\"-1\",\"begin_level\":-1,"
                                  "\"begin_level_number\":-1,\"x\":true}",
                                  "GameSensorsAPI.track|e|{\"begin_event\":\"收集活动，\",\"begin_level\":9,"
                                  "\"begin_level_number\":17,\"x\":true}"));
}

TEST_F(GameSensorsDataHelperTest, TheLevelResultCarriesTheResultValuesInOrder) {
  StartEventAnalytics();
  GameSensorsModel& model = GameSensorsModel::Instance();
  model.begin_level = 4;
  model.begin_level_number = 5;
  model.gameExhaust = 3;
  model.dollarGet = 0.123456f;
  model.gameStars = 2;
  model.gameReplayWay = "菜单界面重开";
  model.propNumber = 6;
  model.gameStep = 11;
  // The play time lives in TimeHelper and not in the model. ClearResultData therefore leaves it
  // alone, and the second record still says 42.
  TimeHelper::levelTime = 42;
  GameSensorsDataHelper::GameResult("失败");
  model.propType = "锤子";
  // Clears the values of the result but not the context: the second record keeps level 4 and
  // number 5, while the stars, steps and amounts return to zero and the prop type to its default
  // text.
  model.ClearResultData();
  GameSensorsDataHelper::GameResult("重开");
  // A static value, put back by hand because the fixture does not reset it.
  TimeHelper::levelTime = 0;
  EXPECT_THAT(Sent(),
              ElementsAre("GameSensorsAPI.track|bubble_game_result|{\"begin_event\":\"-1\",\"begin_level\":4,"
                          "\"begin_level_number\":5,\"game_result\":\"失败\",\"game_exhaust\":3,\"dollar_get\":0.12346,"
                          "\"game_stars\":2,\"game_replay_way\":\"菜单界面重开\",\"prop_receive_type\":\"空\","
                          "\"prop_receive_number\":6,\"game_step\":11,\"game_time\":42}",
                          "GameSensorsAPI.track|bubble_game_result|{\"begin_event\":\"-1\",\"begin_level\":4,"
                          "\"begin_level_number\":5,\"game_result\":\"重开\",\"game_exhaust\":0,\"dollar_get\":0,"
                          "\"game_stars\":0,\"game_replay_way\":\"\",\"prop_receive_type\":\"空\","
                          "\"prop_receive_number\":0,\"game_step\":0,\"game_time\":42}"));
}

TEST_F(GameSensorsDataHelperTest, TheContextFollowsTheLevelOrderTheEventAndTheBossStage) {
  struct Case {
    const char* what;
    int order;
    bool challenge;
    bool boss;
    const char* event;  // the event label asked for: "N" normal map, "M" outside a level
    int level;
    int number;
  };
  // Orders count from 0 and the reported level from 1, so order 3 is level 4. Challenge orders
  // start at 10000 and Christmas orders at 20000, and the start is taken off: 10003 gives level 4
  // and 20000 gives level 1.
  const Case cases[] = {
      {"a map level", 3, false, false, "N-", 4, 103},
      {"a challenge level counts from 1 again", 10003, true, false, "--", 4, 10103},
      {"a Christmas level too", 20000, false, false, "N-", 1, 20100},
      {"a boss stage", 3, false, true, "--", 2, 77},
  };
  GameSensorsModel::LevelSource& source = GameSensorsModel::source;
  source.currentActivity = [](bool normal, bool map) { return std::string(normal ? "N" : "-") + (map ? "M" : "-"); };
  // Adds 99 so that the expected number reveals the argument. It is the full order plus one,
  // without the start taken off: 3 gives 4 + 99 = 103, and 10003 gives 10004 + 99 = 10103.
  source.orderToLevel = [](int oneBased) { return oneBased + 99; };
  // In a boss stage the level and the number come from these two functions, and the order of 3
  // plays no part.
  source.bossLevelIndex = [] { return 2; };
  source.bossLevelId = [] { return 77; };
  GameSensorsModel& model = GameSensorsModel::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The lambdas refer to the entries of cases, so they are valid only while this test body runs.
    // Clean() empties the source in TearDown.
    source.challengeMode = [&c] { return c.challenge; };
    source.isBossLevel = [&c] { return c.boss; };
    PrefsHelper::Instance().SetCurrentLevelId(c.order);
    model.UpdateLevelData();
    EXPECT_EQ(model.begin_event, c.event);
    EXPECT_EQ(model.begin_level, c.level);
    EXPECT_EQ(model.begin_level_number, c.number);
  }
  // Clearing asks for the label again, this time for outside a level, so the result is the M
  // variant and not an empty text.
  model.ClearLevelData();
  EXPECT_EQ(model.begin_event, "-M");
  EXPECT_EQ(model.begin_level, -1);
  EXPECT_EQ(model.begin_level_number, -1);
}

// The level being played fills the context, as the composition root wires it.
class PlayedLevelContextTest : public test::PlayFlowFixture {
 protected:
  // This fixture does not derive from BridgeFixture, so it prepares the analytics state itself.
  // The source is wired before the start, and the last Clear drops the start-up calls so that the
  // tests see only those of the level.
  PlayedLevelContextTest() {
    CompanySDKID::LoadSettings();
    JavaBridge::Clear();
    GameSensorsDataHelper::Reset();
    GameDataManager::WireAnalytics();
    GameSensorsDataHelper::Init();
    JavaBridge::Clear();
  }
  ~PlayedLevelContextTest() override {
    // The source is static, so leaving it wired would let later tests read the context of a game
    // that no longer exists.
    GameSensorsModel::source = {};
    GameSensorsDataHelper::Reset();
    JavaBridge::Clear();
  }
  // Returns the JSON of each tracked event with this name, in sending order; the first argument of
  // a track call is the name and the second the JSON.
  static std::vector<std::string> Tracked(const std::string& name) {
    std::vector<std::string> out;
    for (const JavaBridge::Call& call : JavaBridge::Calls())
      if (call.method == "track" && call.args.at(0) == name) out.push_back(call.args.at(1));
    return out;
  }
};

TEST_F(PlayedLevelContextTest, StartingALevelSendsItsContextAndItsOpeningRecord) {
  // Order 3 is played, which the context reports as level 4.
  Play(3, kWinLevel);
  EXPECT_THAT(Tracked("bubble_game"),
              ElementsAre("{\"begin_event\":\"-1\",\"begin_level\":4,\"begin_level_number\":9001}"));
  std::vector<std::string> opened;
  for (const JavaBridge::Call& call : JavaBridge::Calls())
    if (call.method == "upload103Statistics" && call.args.at(1) == "bubble_game_open") {
      std::string line;
      // The closing bar after every argument keeps empty ones visible, so the empty object shows
      // up as two bars in a row.
      for (const std::string& arg : call.args) line += arg + "|";
      opened.push_back(line);
    }
  // The last argument is the entrance, here a currency flag and an amount joined by a comma.
  EXPECT_THAT(opened, ElementsAre("2071|bubble_game_open||9002|$,0|"));

  // Back on the map the context is cleared; the shots and moves of the level stay for its result.
  ASSERT_TRUE(PlayUntilLayer());
  GameSensorsModel& model = GameSensorsModel::Instance();
  // Read before ClearLevelData, on the map: the counters outlast the level so that a result event
  // can still report them.
  EXPECT_EQ(model.gameStep, 1);
  EXPECT_EQ(model.gameExhaust, 4);
  model.ClearLevelData();
  GameSensorsDataHelper::TrackWithLevelInfo(GameSensorsEvent::BUBBLE_MAIN_CLICK, {});
  EXPECT_THAT(Tracked("bubble_main_click"),
              ElementsAre("{\"begin_event\":\"-1\",\"begin_level\":-1,\"begin_level_number\":-1}"));
}

}  // namespace
}  // namespace bubble
