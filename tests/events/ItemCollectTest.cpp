// The item-collect event on a board: which levels carry ladybugs, placing them on small boards,
// catching, chasing away and returning them after shots, the loss warning and a new turn.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Bubble.h"
#include "board/LevelEvents.h"
#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "core/common/GameData.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Clock.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "events/RankListController.h"
#include "events/item_collect/ItemCollectActivity.h"
#include "obstacles/ScorpionRender.h"
#include "tests/fixtures/BoardFixture.h"
#include "tests/fixtures/LiveEvents.h"
#include "tests/fixtures/LogCapture.h"

namespace bubble::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Runs the item-collect event against a small in-memory board, with no window or real time. The
// constructor replaces the settings store, the clock and the random seed, then opens a turn and
// starts a level. Tests fill rows, place ladybugs with GenerateScorpions, catch them with Collect
// and end each shot through LevelEvents::RoundEnd, which settles the counts. The event is a shared
// singleton, so its state outlives a single test, and both constructor and destructor reset the
// live events.
class ItemCollect : public BoardFixture {
 protected:
  ItemCollect() {
    // A fresh in-memory store comes first, so that the steps below do not read settings left by an
    // earlier test.
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    Prefs::Instance().ResetListeners();
    // The clock takes milliseconds: 1710072000 s is 2024-03-10 12:00 UTC. The 64-bit literal
    // matters, because the product does not fit in 32 bits.
    engine::Clock::Install(std::make_unique<engine::ManualClock>(std::int64_t{1710072000} * 1000));
    ResetLiveEvents();
    engine::Random::Shared().Seed(7);
    OpenRotationTurn(0);
    event.OnNewLevelStart();
  }
  ~ItemCollect() override {
    ResetLiveEvents();
    engine::Clock::Install(nullptr);
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    // 5489 is the default seed of std::mt19937; setting it again keeps the seed 7 from reaching
    // later tests.
    engine::Random::Shared().Seed(5489u);
  }

  /// Every bubble on the board, row by row.
  std::vector<Bubble*> Bubbles() const {
    std::vector<Bubble*> all;
    for (int row = 0; row < view->rowCount(); ++row)
      for (int col = 0; col < view->colCount(); ++col)
        if (Bubble* b = view->GetBubbleAtCell(row, col)) all.push_back(b);
    return all;
  }
  // Counts the flags on the bubbles themselves, while Scorpions() is the event's own list; the
  // tests compare the two to see that they agree.
  int Marked() const {
    int n = 0;
    for (Bubble* b : Bubbles()) n += b->scorpionFlag() ? 1 : 0;
    return n;
  }
  /// A board of `rows` full rows.
  void Board(int rows) { FillRows(0, rows - 1, Color::Red); }

  ItemCollectActivity& event = ItemCollectActivity::Instance();
  LogCapture log;
};

// Ids 0 and 9999 pass and 10000 does not, which pins the upper edge of the normal levels. Level 7
// is then refused because of its stored flag alone.
TEST_F(ItemCollect, OnlyNormalLevelsNotCountedYetWhileTheEventIsOpenCarryLadybugs) {
  EXPECT_TRUE(event.CanCollectScorpion(0));
  EXPECT_TRUE(event.CanCollectScorpion(9999));
  EXPECT_FALSE(event.CanCollectScorpion(10000)) << "a challenge level";
  EXPECT_FALSE(event.CanCollectScorpion(20003)) << "a Christmas level";
  Prefs::Instance().SetBool(std::string(PrefsKeyDef::ITEM_COLLECT_LEVEL_PREFIX) + "7", true);
  EXPECT_FALSE(event.CanCollectScorpion(7)) << "counted in this turn";
  EXPECT_TRUE(event.HasGetReward(7));
  event.OnActivityClose();
  EXPECT_FALSE(event.CanCollectScorpion(0));
}

TEST_F(ItemCollect, PlacementTakesWhatBubblesThereAreAndShowsThemAtTheLevelsStart) {
  Board(1);
  // Bubbles() goes row by row, so these are the first three cells of the top row.
  std::vector<Bubble*> few = {Bubbles()[0], Bubbles()[1], Bubbles()[2]};
  // With false as the last argument the ladybugs exist and their bubbles are flagged, but their
  // objects stay inactive until EVENT_GAME_START.
  event.GenerateScorpions(few, ItemCollectActivity::kLadybugs, false);
  EXPECT_EQ(event.Scorpions().size(), 3u) << "three bubbles take three of four";
  EXPECT_EQ(Marked(), 3);
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning), Contains(HasSubstr("Only 3 bubbles can take 4 ladybugs")));
  for (ScorpionRender* s : event.Scorpions()) EXPECT_FALSE(s->gameObject()->activeSelf());

  // All three candidates already carry a ladybug, so asking for two more adds none. The empty list
  // further down is the other case with nobody to take one.
  event.GenerateScorpions(few, 2, false);
  EXPECT_EQ(event.Scorpions().size(), 3u) << "no bubble carries two";
  event.GenerateScorpions({}, 2, false);

  EventDispatcher::TriggerEvent(EventDef::EVENT_GAME_START);
  for (ScorpionRender* s : event.Scorpions()) EXPECT_TRUE(s->gameObject()->activeSelf());
}

TEST_F(ItemCollect, CatchingCountsAtTheRoundsEndAndRefillsALargeBoardAtOnce) {
  Board(8);
  ASSERT_GT(Bubbles().size(), 50u);
  event.GenerateScorpions(Bubbles(), ItemCollectActivity::kLadybugs, true);
  Bubble* a = event.Scorpions()[0]->parent();
  Bubble* b = event.Scorpions()[1]->parent();
  event.Collect(a);
  event.Collect(b);
  // The first catch cleared the flag of this bubble, so a repeat must not raise the round's count
  // to 3.
  event.Collect(a);  // caught already
  EXPECT_EQ(event.roundCollectCount, 2);
  EXPECT_FALSE(a->scorpionFlag());

  // Collect leaves the bubbles on the board, so the caught two are taken out of the list by hand;
  // otherwise they could be chosen for the new ladybugs.
  std::vector<Bubble*> visible = Bubbles();
  std::erase(visible, a);
  std::erase(visible, b);
  // The true flag marks a shot that burst nothing, yet the two catches prevail and no ladybug is
  // chased. The round's 2 moves into the level's count, and 4 - 2 + 2 leaves four on the board.
  LevelEvents::RoundEnd(visible, true);
  EXPECT_EQ(event.levelCollectCount, 2);
  EXPECT_EQ(event.roundCollectCount, 0);
  EXPECT_EQ(event.Scorpions().size(), 4u) << "two new ladybugs at once";
  EXPECT_EQ(event.hideScorpionCount, 0);
  EXPECT_TRUE(event.scorpionBackCounter.empty()) << "a shot that caught something chases none away";
  for (ScorpionRender* s : event.Scorpions()) {
    EXPECT_NE(s->parent(), a);
    EXPECT_NE(s->parent(), b);
  }
  EXPECT_EQ(Marked(), 4);
}

// One board size with its expected outcome: ladybugs present after the third shot, and those still
// owed because the board was too small to take them.
struct ReturnCase {
  const char* name;
  int rows;
  std::size_t ladybugsAfterThirdShot;
  int owed;
};

// ItemCollect is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ChasedAway : public ItemCollect, public ::testing::WithParamInterface<ReturnCase> {};

// Four ladybugs drop to three at the first shot and stay at three after the second. At the third
// the return falls due: 88 bubbles take it back (4, owed 0), while 22 leave it owed (3, owed 1).
TEST_P(ChasedAway, ALadybugChasedByAShotThatBurstNothingReturnsAfterTheSecondNextShot) {
  const ReturnCase& c = GetParam();
  Board(c.rows);
  event.GenerateScorpions(Bubbles(), ItemCollectActivity::kLadybugs, true);
  LevelEvents::RoundEnd(Bubbles(), true);
  EXPECT_EQ(event.Scorpions().size(), 3u) << "one leaves";
  LevelEvents::RoundEnd(Bubbles(), false);
  EXPECT_EQ(event.Scorpions().size(), 3u);
  LevelEvents::RoundEnd(Bubbles(), false);
  EXPECT_EQ(event.Scorpions().size(), c.ladybugsAfterThirdShot);
  EXPECT_EQ(event.hideScorpionCount, c.owed);
  // The flags are compared only after these frames, once the chased ladybug's clip has had time to
  // end.
  StepFrames(60);  // the chased ladybug's death clip
  EXPECT_EQ(Marked(), static_cast<int>(c.ladybugsAfterThirdShot));
  EXPECT_EQ(event.levelCollectCount, 0);
}

// 11 cells a row: 8 rows hold 88 bubbles; 2 rows hold 22 (more than 20 on screen, not more than
// 50 on the board).
INSTANTIATE_TEST_SUITE_P(Boards, ChasedAway,
                         ::testing::Values(ReturnCase{"large", 8, 4u, 0}, ReturnCase{"small", 2, 3u, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The catch on 22 bubbles leaves one ladybug and one owed. Filling rows 2 to 7 brings the board to
// 88, and the next round's end pays the debt without touching the level's count of 1.
TEST_F(ItemCollect, OwedLadybugsArePlacedOnceTheBoardIsLargeAgain) {
  Board(2);
  event.GenerateScorpions(Bubbles(), 2, true);
  event.Collect(event.Scorpions()[0]->parent());
  LevelEvents::RoundEnd(Bubbles(), false);
  EXPECT_EQ(event.hideScorpionCount, 1);
  EXPECT_EQ(event.Scorpions().size(), 1u);
  FillRows(2, 7, Color::Blue);
  LevelEvents::RoundEnd(Bubbles(), false);
  EXPECT_EQ(event.hideScorpionCount, 0);
  EXPECT_EQ(event.Scorpions().size(), 2u);
  EXPECT_EQ(event.levelCollectCount, 1);
}

// Nine caught give no warning and ten do, so the threshold is 10. Closing the event silences the
// warning although the count is still 10.
TEST_F(ItemCollect, TenCaughtLadybugsWarnOfTheLossAndAClosedEventCountsNothing) {
  event.levelCollectCount = 9;
  EXPECT_EQ(LevelEvents::LossWarning(0), 0);
  event.levelCollectCount = 10;
  EXPECT_EQ(LevelEvents::LossWarning(0), ItemCollectActivity::kLossWarning);
  event.OnActivityClose();
  EXPECT_EQ(LevelEvents::LossWarning(0), 0);

  Board(8);
  event.GenerateScorpions(Bubbles(), 1, true);
  // Placing and catching still work after the close; it is the round's end that stops moving the
  // count on.
  event.Collect(event.Scorpions()[0]->parent());
  LevelEvents::RoundEnd(Bubbles(), false);
  EXPECT_EQ(event.roundCollectCount, 1) << "a closed event leaves the round as it was";
}

TEST_F(ItemCollect, ANewTurnClearsTheTotalAndTheCountedLevelsAndSetsTheRewardFlag) {
  // Three levels are declared so that level 2, flagged as counted below, is among them. GameData
  // is shared, hence the reset to 0 at the end.
  GameData::Instance().total_levels_count = 3;
  Prefs& prefs = Prefs::Instance();
  event.SetTotalCollectCount(420);
  prefs.SetBool(std::string(PrefsKeyDef::ITEM_COLLECT_LEVEL_PREFIX) + "2", true);
  RankListController::Instance().userRank = 77;
  event.OnActivityNew();
  EXPECT_EQ(event.TotalCollectCount(), 0);
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::ITEM_TOTAL_COLLECT_COUNT), 0);
  EXPECT_FALSE(event.HasGetReward(2));
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::ITEM_COLLECT_REWARD_FLAG));
  EXPECT_TRUE(event.canCollectReward);
  EXPECT_EQ(RankListController::Instance().userRank, 0);
  EXPECT_TRUE(event.IsActivityEnable());
  // The event was enabled just before, so this flag alone turns it off.
  prefs.SetBool(PrefsKeyDef::ITEM_COLLECT_RANK_FIRST, true);
  EXPECT_FALSE(event.IsActivityEnable()) << "first place won: never again";
  GameData::Instance().total_levels_count = 0;
}

}  // namespace
}  // namespace bubble::test
