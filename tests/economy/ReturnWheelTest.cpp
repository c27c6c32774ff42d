// The returning-player wheel: the weighted draw with its rows' weights, coins and slots kept
// together, the wheel's spin onto each slot, the days away, and the dialog shown from the map
// after an entry through the re-engagement dialog.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/common/GameConfig.h"
#include "core/common/MathHelper.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/ReturnSpin.h"
#include "economy/RecommendTableDialog.h"
#include "economy/RotateController.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "map/MapLayer.h"
#include "services/JavaBridge.h"
#include "tests/core/GameSceneFixture.h"

namespace bubble {
namespace {

// Tests the wheel in growing pieces: the draw and the day count as plain functions, the turning in
// a bare World stepped at 60 frames a second, and the dialog in the full game scene. In the
// dialog, Spin draws a row by weight, keeps its index and coins, and sends the wheel to slot index
// + 1, with 60 degrees to a slot; the coins' dialog follows once the wheel has settled. The reward
// table and the map's flag are shared by the whole process, so the scene fixture puts both back.
TEST(ReturnWheelDraw, AWeightOfZeroIsNeverDrawnAndTheOthersComeByTheirWeights) {
  // The fixed seed makes the 2000 draws repeat from run to run, so the tolerance below cannot fail
  // now and then by chance.
  engine::Random::Shared().Seed(11);
  const std::vector<int> weights{10, 0, 0, 0, 0, 90};
  std::vector<int> counts(weights.size());
  for (int i = 0; i < 2000; ++i) ++counts[static_cast<std::size_t>(MathHelper::GetRandomIndex(weights))];
  for (std::size_t k = 1; k <= 4; ++k) EXPECT_EQ(counts[k], 0) << "slot " << k + 1;
  // The weights add up to 100, so index 0 should come 2000 * 10 / 100 = 200 times; 60 is more than
  // four standard deviations of about 13.
  EXPECT_NEAR(counts[0], 200, 60);
  EXPECT_EQ(counts[0] + counts[5], 2000);
  EXPECT_EQ(MathHelper::GetRandomIndex(std::vector<int>{0, 0, 0}), 0) << "no weight at all: the first";
}

TEST(ReturnWheelDaysAway, RoundedHalfToEvenAndZeroWithoutAPreviousStart) {
  constexpr std::int64_t kDaySeconds = 24 * 3600;
  const std::int64_t now = 1710072000;
  struct Case {
    double daysBefore;
    double reported;
  } cases[] = {{2.5, 2}, {3.5, 4}, {0.4, 0}, {1.6, 2}, {0.5, 0}, {7, 7}};
  // Half a day is a whole number of seconds (2.5 * 86400 = 216000), so the halves reach the
  // rounding as true ties: 2.5 goes to 2 and 3.5 to 4.
  for (const Case& c : cases)
    EXPECT_EQ(RecommendTableDialog::DaysAway(now - static_cast<std::int64_t>(c.daysBefore * kDaySeconds), now), c.reported)
        << c.daysBefore;
  // Zero stands for no earlier start. Taken as a time it would give 1710072000 / 86400, more than
  // 19792 days away.
  EXPECT_EQ(RecommendTableDialog::DaysAway(0, now), 0.0) << "the first launch ever";
}

class RotateControllerTest : public ::testing::Test {
 protected:
  RotateControllerTest() {
    wheel = world.CreateObject("Wheel")->AddComponent<RotateController>();
    wheel->SetZ(60.f);
    wheel->SubscribeRotateEnd([this] { ++ends; });
  }
  /// Steps until the wheel has settled; the frames it took, or -1.
  int SpinFrames() {
    // The limit is 30 seconds of 60 steps, so a wheel that does not stop fails the test and does
    // not hang it.
    for (int frame = 1; frame <= 60 * 30; ++frame) {
      world.Step(1.0 / 60.0);
      if (!wheel->isMoving()) return frame;
    }
    return -1;
  }
  engine::World world;
  RotateController* wheel = nullptr;
  int ends = 0;
};

TEST_F(RotateControllerTest, EachSlotIsReachedExactlyAfterTheSpeedUpAndSlowDown) {
  // The second 6 asks for the slot already under the pointer, and the 1 after it has to turn on
  // past the full circle.
  for (int slot : {1, 2, 3, 4, 5, 6, 6, 1}) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    const int before = ends;
    wheel->StartSpin(slot);
    ASSERT_TRUE(wheel->isMoving());
    wheel->StartSpin(slot == 1 ? 2 : 1);  // ignored during a spin
    const int frames = SpinFrames();
    ASSERT_GT(frames, 0) << "the wheel never settled";
    // Three seconds at 60 steps are 180 frames, with two frames of slack.
    EXPECT_GE(frames, 3 * 60 - 2) << "at least the speed-up and the slow-down";
    EXPECT_FLOAT_EQ(wheel->Z(), static_cast<float>((60 * slot) % 360)) << "slot 6 settles onto 360, read as 0";
    EXPECT_EQ(ends, before + 1) << "one end per spin";
  }
}

class ReturnWheelTest : public test::GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    root = EnterGameScene();
    Idle(root);
    // The copy is taken before SetTable can clear the shared table, and TearDown puts it back for
    // later tests.
    savedTable = ReturnSpin::Instance().dataMap;
  }
  void TearDown() override {
    ReturnSpin::Instance().dataMap = savedTable;
    MapLayer::NeedShowWagmoorBecauseOfRecommenDialog = false;
    GameSceneFixture::TearDown();
  }
  /// The map shows again, today's daily reward already taken.
  void ShowMapAgain() {
    prefs.SetString(PrefsKeyDef::DAILY_REWARD, TimeHelper::GetDateNow());
    world.LoadSceneNow(std::string(GameScenes::kGameScene));
    // Loading the scene brings a new GameMain, so the pointer from before must not be used after
    // this.
    root = GameMain::Instance();
    Idle(root);
  }
  RecommendTableDialog* Wheel() const { return dynamic_cast<RecommendTableDialog*>(root->GetLayer("RecommendTableDialog")); }
  // A row is id, coins, weight, and the rows go in as listed, not sorted by id. The inner vectors
  // must hold three numbers, as their size is not checked.
  void SetTable(const std::vector<std::vector<int>>& rows) {
    auto& table = ReturnSpin::Instance().dataMap;
    table.clear();
    for (const auto& r : rows) {
      ReturnSpin row;
      row.id = r[0];
      row.Coins = r[1];
      row.Rate = r[2];
      table.Add(row.id, row);
    }
  }
  std::vector<nlohmann::json> SpinEvents() const {
    std::vector<nlohmann::json> out;
    for (const auto& call : JavaBridge::Calls())
      if (call.method == "track" && call.args.at(0) == "bubble_return_spin") out.push_back(nlohmann::json::parse(call.args.at(1)));
    return out;
  }

  GameMain* root = nullptr;
  OrderedMap<std::int32_t, ReturnSpin> savedTable;
};

TEST_F(ReturnWheelTest, AReturningPlayerSpinsOnceAndGetsTheCoinsUnderThePointer) {
  // Set before the scene loads, because the map reads the flag and clears it as it shows.
  MapLayer::NeedShowWagmoorBecauseOfRecommenDialog = true;
  ShowMapAgain();
  ASSERT_EQ(Current(root), "RecommendTableDialog");
  EXPECT_FALSE(MapLayer::NeedShowWagmoorBecauseOfRecommenDialog) << "consumed by the map";
  for (int slot = 1; slot <= 6; ++slot)
    EXPECT_EQ(TextAt("/Canvas/RecommendTableDialog/Panel/Wheel/Slot" + std::to_string(slot) + "/Num"),
              std::to_string(ReturnSpin::Instance().Get(slot).Coins));

  const int before = PrefsHelper::Instance().GetCoins();
  ASSERT_TRUE(TapIn("RecommendTableDialog", "Panel/Spin"));
  RecommendTableDialog* wheel = Wheel();
  ASSERT_NE(wheel, nullptr);
  ASSERT_TRUE(wheel->rotateController->isMoving());
  ASSERT_TRUE(TapIn("RecommendTableDialog", "Panel/Spin"));  // a second press: the gate is shut
  ASSERT_TRUE(FramesUntil([this] { return Current(root) == "RewardDialog"; }, 60 * 10));
  // The wheel's layer is still open under the reward dialog, so its fields can be read here.
  const int coins = wheel->coinNum;
  // index counts from 0 and the slots from 1: index 3 is slot 4, which rests at 240 degrees.
  EXPECT_EQ(coins, ReturnSpin::Instance().Get(wheel->index + 1).Coins);
  EXPECT_FLOAT_EQ(wheel->rotateController->Z(), static_cast<float>((60 * (wheel->index + 1)) % 360));
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), before + coins) << "granted once";
  ASSERT_EQ(SpinEvents().size(), 1u);
  EXPECT_EQ(SpinEvents()[0].at("return_reward"), coins);

  // The reward dialog closes: the wheel follows half a second later.
  Idle(root);
  ASSERT_TRUE(Tap("/Canvas/RewardDialog/Panel/Buttons/btn_ok"));
  Seconds(1.0);
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
}

TEST_F(ReturnWheelTest, EachWeightStaysWithItsOwnRowAndSlot) {
  // The rows out of id order: the only weighted row is the first of the file, slot 4.
  SetTable({{4, 77, 100}, {1, 10, 0}, {2, 20, 0}, {3, 30, 0}, {5, 50, 0}, {6, 60, 0}});
  RecommendTableDialog::Show();
  Idle(root);
  RecommendTableDialog* wheel = Wheel();
  ASSERT_NE(wheel, nullptr);
  ASSERT_TRUE(wheel->Spin());
  // Pairing by place in the list would give index 0 and 60 degrees; pairing by id gives index 3
  // and 60 * 4 = 240.
  EXPECT_EQ(wheel->coinNum, 77);
  EXPECT_EQ(wheel->index, 3);
  EXPECT_FLOAT_EQ(wheel->rotateController->endRotation.z, 240.f);

  // A row that names no slot is not drawn; with none left nothing spins.
  SetTable({{9, 500, 100}});
  EXPECT_FALSE(Wheel()->Spin());
}

TEST_F(ReturnWheelTest, ClosingBeforeTheSpinGrantsNothingAndTheTestButtonIsOnlyInADebugBuild) {
  MapLayer::NeedShowWagmoorBecauseOfRecommenDialog = true;
  ShowMapAgain();
  const int before = PrefsHelper::Instance().GetCoins();
  ASSERT_TRUE(TapIn("RecommendTableDialog", "Panel/btn_close"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), before);
  ShowMapAgain();
  EXPECT_EQ(Current(root), "Map") << "once per entry";
  EXPECT_EQ(world.Find("/Canvas/Map/Test"), nullptr);

  GameConfig::debug_version = true;
  // The map is loaded again because the one on screen was built without the button.
  ShowMapAgain();
  ASSERT_TRUE(Tap("/Canvas/Map/Test"));
  Idle(root);
  EXPECT_EQ(Current(root), "RecommendTableDialog");
}

}  // namespace
}  // namespace bubble
