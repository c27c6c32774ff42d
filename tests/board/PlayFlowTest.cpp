// Whole levels played on the board: set-up, rounds, the win tally and its records, the loss and
// its continue, ClearBubbles in the middle of a round, the random stand-in level and the long
// wait log.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/BoardMovement.h"
#include "board/ContinueVideos.h"
#include "board/GameView.h"
#include "board/LevelDifficultyHelper.h"
#include "board/LevelDifficultyServices.h"
#include "board/LevelEvents.h"
#include "core/common/MathHelper.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Clock.h"
#include "services/analytics/GameSensorsModel.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/PlayFlowFixture.h"

namespace bubble::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PlayFlowTest : public PlayFlowFixture {};

// The continue offers as a level's start reaches them: the video continues it gives back.
struct RecordedVideos : ContinueVideos {
  // Starts at -1 so that a missing call differs from a call with 0.
  int count = -1;
  // The installed pointer is this object, so the destructor takes it out again before the object
  // goes.
  RecordedVideos() { ContinueVideos::Install(this); }
  ~RecordedVideos() override { ContinueVideos::Install(nullptr); }
  void SetRemainVideoCount(int n) override { count = n; }
};

// The level is a single full row of colour 3 with five moves. One shot has to clear it, which
// leaves four moves for the tally.
TEST_F(PlayFlowTest, OneShotClearingTheBoardWinsAndTalliesTheUnusedMoves) {
  RecordedVideos videos;
  std::vector<bool> winNotices;
  int scoreBeforeTally = -1;
  // The win is announced twice: true before the tally, false after it. Reading the score at the
  // first notice separates the tally's points from those the shot earned.
  view->onWin.push_back([&](bool start) {
    winNotices.push_back(start);
    if (start) scoreBeforeTally = Score();
  });
  Play(0, kWinLevel);
  ASSERT_TRUE(StepUntilAiming());
  EXPECT_EQ(events[EventDef::EVENT_GAME_START], 1);
  EXPECT_EQ(launcher().bubbleCount(), 5);
  ASSERT_TRUE(ShootAt({0.f, 1.f}));
  EXPECT_EQ(launcher().bubbleCount(), 4);

  // The tally takes one move every 0.05 s once the win is known.
  std::vector<int> counts;
  // Frame numbers at which the matching entries of `counts` were first seen. The first entry is
  // the 4 left after the shot, taken on the first step.
  std::vector<int> frames;
  for (int f = 0; f < kMaxFrames && Layers().empty(); ++f) {
    world.Step(kFrame);
    if (counts.empty() || launcher().bubbleCount() != counts.back()) {
      counts.push_back(launcher().bubbleCount());
      frames.push_back(f);
    }
  }
  ASSERT_THAT(Layers(), ElementsAre("CompleteWindow"));
  EXPECT_THAT(counts, ElementsAre(4, 3, 2, 1, 0));
  // Starts at the third entry because the gap before the second also contains the flight and the
  // pops. From there 0.05 s at 60 frames a second is 3 frames, with one frame of slack.
  for (std::size_t i = 2; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], 3, 1);
  EXPECT_THAT(winNotices, ElementsAre(true, false));
  EXPECT_EQ(events[EventDef::EVENT_ROUND_END], 1);
  EXPECT_EQ(events[EventDef::EVENT_GAME_START], 1);

  EXPECT_GT(scoreBeforeTally, 0);
  // The unused moves score one by one, so the sum is four times the value for one move, not the
  // value for a group of four.
  EXPECT_EQ(Score() - scoreBeforeTally, 4 * MathHelper::GetScoreByRemain(1));
  EXPECT_EQ(reports.movesLeft, 4) << "the moves turned into points";
  Prefs& prefs = Prefs::Instance();
  EXPECT_TRUE(prefs.GetBool("level_complete_9001", false));
  // The moves are stored under the level id and hold the starting five, not the four left over.
  // The play count below is stored under the order, 0.
  EXPECT_EQ(prefs.GetInt("level_moves_9001", 0), 5);
  EXPECT_EQ(prefs.GetInt("level_count_0", 0), 1);
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::LEVEL_FIRSTSHOOTFLAG, false));
  EXPECT_EQ(videos.count, 1);
  // A first completion reports each booster's use in the level.
  EXPECT_EQ(reports.StatisticsOf("bubble_prop_apply").size(), 6u);
}

// The loss level has one move and two rows in which no neighbours share a colour, so the single
// shot cannot clear it and the moves run out with bubbles still on the board.
TEST_F(PlayFlowTest, RunningOutOfMovesOffersTheContinueAndAContinuePlaysOn) {
  Play(2, kLossLevel);
  ASSERT_TRUE(PlayUntilLayer());
  ASSERT_THAT(Layers(), ElementsAre("BubbleBuyDialog"));
  const Message& offer = hooks().pushedLayers.back().second;
  EXPECT_EQ(offer.arg1, static_cast<int>(BubbleBuyType::Continue));
  // The dialog receives the price along with the buy type; the type is also the index into the
  // price table.
  EXPECT_EQ(offer.arg2, Emitter::kPrices[static_cast<std::size_t>(BubbleBuyType::Continue)]);
  EXPECT_EQ(launcher().bubbleCount(), 0);
  EXPECT_GT(view->lastBusyRow(), -1);

  // The offer's acceptance adds five moves, which restarts the flow without a new game start.
  launcher().Continue(Emitter::kContinueMoves);
  ASSERT_TRUE(StepUntilAiming());
  EXPECT_EQ(launcher().bubbleCount(), 5);
  ASSERT_EQ(launcher().bubbleList().size(), 2u);
  EXPECT_TRUE(launcher().bubbleList()[1]);
  EXPECT_EQ(events[EventDef::EVENT_GAME_START], 1);
  ASSERT_TRUE(ShootAt({0.f, 1.f}));
  // Two seconds let the round finish. The expected count of 2 is the round of the level's only
  // move plus this one, while the game start above stays at 1.
  for (int f = 0; f < 120; ++f) world.Step(kFrame);
  EXPECT_EQ(events[EventDef::EVENT_ROUND_END], 2);
  EXPECT_EQ(launcher().bubbleCount(), 4);
}

// A live event as the board tells it the moments of a level.
struct RecordingEvent : LevelEvent {
  std::vector<std::string> heard;
  // Registers itself for its whole lifetime, so declaring one in a scope is enough to listen
  // there.
  RecordingEvent() { LevelEvents::Register(this); }
  ~RecordingEvent() override { LevelEvents::Unregister(this); }
  void OnLevelStart(int order) override { heard.push_back("start " + std::to_string(order)); }
  void OnRoundEnd(const std::vector<Bubble*>&, bool nothingBlasted) override {
    heard.push_back(nothingBlasted ? "round, nothing blasted" : "round");
  }
  void OnWin(int order) override { heard.push_back("win " + std::to_string(order)); }
  void OnLose(int order) override { heard.push_back("lose " + std::to_string(order)); }
};

TEST_F(PlayFlowTest, TheRegisteredEventsHearTheStartEachRoundAndTheResult) {
  // Kept past the event's lifetime only to look its address up in the registry; it must not be
  // dereferenced after the inner scope ends.
  const LevelEvent* gone = nullptr;
  {
    RecordingEvent event;
    gone = &event;
    LevelEvents::Register(&event);  // a second registration tells it once
    Play(0, kWinLevel);
    ASSERT_TRUE(StepUntilAiming());
    ASSERT_TRUE(ShootAt({0.f, 1.f}));
    ASSERT_TRUE(PlayUntilLayer());
    // The match is exact, so a double delivery from the second registration would show up here as
    // repeated entries.
    EXPECT_THAT(event.heard, ElementsAre("start 0", "round", "win 0"));
  }
  const auto& registered = LevelEvents::Registered();
  EXPECT_EQ(std::find(registered.begin(), registered.end(), gone), registered.end()) << "a destroyed event leaves";

  view->ClearBubbles();
  RecordingEvent event;
  Play(2, kLossLevel);
  // PlayUntilLayer waits for more layers than there were at its call, so the window of the first
  // level cannot end this wait early.
  ASSERT_TRUE(PlayUntilLayer());
  ASSERT_FALSE(event.heard.empty());
  EXPECT_EQ(event.heard.front(), "start 2");
  EXPECT_EQ(event.heard.back(), "lose 2");
}

// The loss reasons that hold, followed by the dialog expected for them. The meaning of `arg1`
// depends on the dialog: for BubbleBuyDialog it is the buy type, for WinningStopDialog the reason,
// 1 streak, 2 items, 3 christmas, 4 animals.
struct LossCase {
  const char* name;
  bool streakBuff;
  bool itemCollect;
  bool christmas;
  int rescuedAnimals;
  const char* layer;
  int arg1;
};

class LossReasonTest : public PlayFlowFixture, public ::testing::WithParamInterface<LossCase> {};

TEST_P(LossReasonTest, TheFirstReasonThatHoldsPicksTheDialog) {
  const LossCase& c = GetParam();
  // Events that warn of themselves, as the winning streak (1) and the item collect (2) do.
  struct Warner : LevelEvent {
    Warner(bool w, int r) : warns(w), reason(r) { LevelEvents::Register(this); }
    ~Warner() override { LevelEvents::Unregister(this); }
    bool warns;
    int reason;
    int LossWarning(int) const override { return warns ? reason : 0; }
  } collect(c.itemCollect, 2), streak(c.streakBuff, 1);
  hooks().christmasNeedsFailTip = [&] { return c.christmas; };
  view->animal.currentAnimalCount = c.rescuedAnimals;
  // Called directly, without playing a level, so the result depends on just the reasons set above.
  view->Lose();
  ASSERT_THAT(Layers(), ElementsAre(c.layer));
  EXPECT_EQ(hooks().pushedLayers.back().second.arg1, c.arg1);
  EXPECT_EQ(hooks().pushedLayers.back().second.arg2, Emitter::kPrices[static_cast<std::size_t>(BubbleBuyType::Continue)]);
}

// From "streak" down to "christmas" each row drops the reason that won the row before, which fixes
// the priority: streak, items, christmas, animals. The "none" row shows the plain continue offer
// when no reason holds.
INSTANTIATE_TEST_SUITE_P(Reasons, LossReasonTest,
                         ::testing::Values(LossCase{"none", false, false, false, 0, "BubbleBuyDialog", 3},
                                           LossCase{"streak", true, true, true, 2, "WinningStopDialog", 1},
                                           LossCase{"items", false, true, true, 2, "WinningStopDialog", 2},
                                           LossCase{"christmas", false, false, true, 2, "WinningStopDialog", 3},
                                           LossCase{"animals", false, false, false, 1, "WinningStopDialog", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// Clearing must also cancel what the round had still to do. The shot is one frame into its flight,
// so its landing, the pops and the win are all pending.
TEST_F(PlayFlowTest, ClearBubblesInTheMiddleOfARoundStopsEverythingAndTheLevelCanBeReplayed) {
  Play(0, kWinLevel);
  ASSERT_TRUE(StepUntilAiming());
  ASSERT_TRUE(ShootAt({0.f, 1.f}));
  world.Step(kFrame);
  ASSERT_TRUE(launcher().shootingBubble);  // still flying
  view->ClearBubbles();
  EXPECT_EQ(view->rowCount(), 0);
  EXPECT_TRUE(launcher().bubbleList().empty());
  EXPECT_FALSE(launcher().firstBubble());
  EXPECT_FALSE(launcher().HasControl());
  EXPECT_FALSE(view->round.stopFlag || view->round.blastFlag || view->round.colorMatchFlag);
  // Ten seconds give a leftover timer or landing time to show itself as a layer, a round end or a
  // stray bubble object.
  for (int f = 0; f < 600; ++f) world.Step(kFrame);
  EXPECT_TRUE(Layers().empty());
  EXPECT_EQ(events[EventDef::EVENT_ROUND_END], 0);
  EXPECT_EQ(CountRoots("bubble"), 0);

  view->PlayLevel(0, false);
  ASSERT_TRUE(PlayUntilLayer());
  EXPECT_THAT(Layers(), ElementsAre("CompleteWindow"));
  // Starts are counted, not wins: the interrupted play is the first and the replay the second.
  EXPECT_EQ(Prefs::Instance().GetInt("level_count_0", 0), 2);
}

// The first start stores five moves for the level. A later start takes the stored number, even
// though the asset now says twelve.
TEST_F(PlayFlowTest, TheMoveCountIsFixedAtTheFirstStart) {
  Play(0, kWinLevel);
  view->ClearBubbles();
  assets.WriteLevel(kWinLevel, 12, {std::vector<int>(11, 3)});
  // Without this the replay could be served the cached five-move asset, and the test would pass
  // without proving that the stored count wins.
  engine::Resources::Shared().ClearCache();
  view->PlayLevel(0, false);
  EXPECT_EQ(launcher().bubbleCount(), 5);
  EXPECT_EQ(Prefs::Instance().GetInt("level_moves_9001", 0), 5);
}

// The order 10003 is looked up as 10004 in the challenge table, since the keys are one above the
// 0-based order. The asset is still 9001, but the stored moves must go under the order.
TEST_F(PlayFlowTest, AChallengeLevelKeysItsMovesByItsOrder) {
  hub().challengeLevelOrder[10004] = kWinLevel;
  // Done by hand because Play() fills `levelOrder` and not the challenge table.
  PrefsHelper::Instance().SetCurrentLevelId(10003);
  view->PlayLevel(10003, false);
  EXPECT_EQ(Prefs::Instance().GetInt("level_moves_10003", 0), 5);
  EXPECT_FALSE(Prefs::Instance().ContainsKey("level_moves_9001"));
}

TEST_F(PlayFlowTest, ADamagedStoredMoveCountPlaysTheLevelsOwnMoves) {
  // Zero moves would make the level unplayable, so a stored 0 counts as damage: the asset's five
  // is played, written back over it and reported with one error.
  Prefs::Instance().SetInt("level_moves_9001", 0);
  LogCapture log;
  Play(0, kWinLevel);
  EXPECT_EQ(launcher().bubbleCount(), 5);
  EXPECT_EQ(Prefs::Instance().GetInt("level_moves_9001", 0), 5);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// Fixed answers for the difficulty rules. The stored-value calls go to the same Prefs the board
// uses, so both sides agree on whether a level already has stored moves.
class StarRankServices : public LevelDifficultyServices {
 public:
  int MaxUnlockedLevelId() override { return 0; }
  int TotalLevelsCount() override { return 60; }
  std::optional<int> LevelAssetMoves(int) override { return 5; }
  std::optional<LevelDifficultyRow> LevelRow(int) override { return LevelDifficultyRow{0, 0, 4, 6}; }
  int PayCountType() override { return 0; }
  bool HasStoredKey(const std::string& key) override { return Prefs::Instance().ContainsKey(key); }
  void SetStoredInt(const std::string& key, int value) override { Prefs::Instance().SetInt(key, value); }
  bool GetStoredBool(const std::string& key, bool d) override { return Prefs::Instance().GetBool(key, d); }
  void SetStoredBool(const std::string& key, bool value) override { Prefs::Instance().SetBool(key, value); }
  void StatisticsFor103(const std::string&, const std::string&, const std::string&, const std::string&) override {}
};

TEST_F(PlayFlowTest, LeaguePlayersGetExtraMovesOnlyWhenTheLevelHasNoStoredMoves) {
  StarRankServices services;
  LevelDifficultyHelper::SetServices(&services);
  // 90 stars is the lowest count that earns the extra moves here: five of the level's own plus
  // four. With 89, further down, the level keeps its five.
  hooks().starRankStars = [] { return std::optional<int>(90); };
  Play(0, kWinLevel);
  EXPECT_EQ(launcher().bubbleCount(), 5 + 4);
  view->ClearBubbles();
  hooks().starRankStars = [] { return std::optional<int>(89); };
  // The first start stored its move count, and a stored count wins over the rules. Removing it
  // lets the 89 stars decide.
  Prefs::Instance().RemoveKey("level_moves_9001");
  view->PlayLevel(0, false);
  EXPECT_EQ(launcher().bubbleCount(), 5);
  // `services` lives on this test's stack, so the helper must let go of it before the test
  // returns.
  LevelDifficultyHelper::SetServices(nullptr);
}

TEST_F(PlayFlowTest, AMissingAssetPlaysARandomStandInWithoutBossesOrAnimals) {
  Play(0, 777777);
  ASSERT_EQ(view->rowCount(), GameView::kRandomLevelRows);
  for (int row = 0; row < view->rowCount(); ++row)
    for (int col = 0; col < view->colCount(); ++col)
      if (const Bubble* b = view->GetBubbleAtCell(row, col)) {
        EXPECT_FALSE(b->bubbleModel().HasObstacle(BubbleModel::SpecialEffectType::Boss));
        EXPECT_FALSE(b->bubbleModel().HasObstacle(BubbleModel::SpecialEffectType::Animal));
      }
  EXPECT_EQ(launcher().bubbleCount(), 30);
  EXPECT_EQ(Prefs::Instance().GetInt("level_count_0", 0), 1);
  // No table row exists for it: the launcher draws its first colours from the board.
  ASSERT_TRUE(StepUntilAiming());
  // Aims alternately left and right, -0.4 on even shots and 0.4 on odd ones, and waits for control
  // before each so that no shot is refused.
  for (int shot = 0; shot < 5; ++shot) {
    ASSERT_TRUE(StepUntilAiming());
    ASSERT_TRUE(ShootAt({shot % 2 ? 0.4f : -0.4f, 1.f}));
  }
  // Four seconds for the last round to end; the earlier ones ended before control came back.
  for (int f = 0; f < 240; ++f) world.Step(kFrame);
  EXPECT_EQ(events[EventDef::EVENT_ROUND_END], 5);
}

// A 0-based order and the unlocks a win there must store: `events` stands for the four activity
// unlocks, `adCoin` for the coin one.
struct UnlockCase {
  int order;
  bool events;
  bool adCoin;
};

class WinUnlockTest : public PlayFlowFixture, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(WinUnlockTest, AWinStoresTheUnlocksOfItsOrder) {
  const UnlockCase& c = GetParam();
  // TestWin does nothing but warn unless this flag is set.
  GameConfig::debug_version = true;
  // Orders from 10000 up are challenge levels with a table of their own, which Play() does not
  // fill.
  if (c.order >= 10000) hub().challengeLevelOrder[c.order + 1] = kWinLevel;
  Play(c.order, kWinLevel);
  view->TestWin(true);
  Prefs& prefs = Prefs::Instance();
  for (const char* key : {PrefsKeyDef::CHALLENGE_ACTIVITY_UNLOCK, PrefsKeyDef::WINNING_STREAK_UNLOCK,
                          PrefsKeyDef::BOSS_CHALLENGE_UNLOCK, PrefsKeyDef::ITEM_COLLECT_UNLOCK})
    EXPECT_EQ(prefs.GetBool(key, false), c.events) << key;
  EXPECT_EQ(prefs.GetBool(PrefsKeyDef::AD_COIN_UNLOCK, false), c.adCoin);
  EXPECT_THAT(Layers(), ElementsAre("CompleteWindow"));
}

// Pairs on either side of both thresholds: the activities unlock at order 4, the coin at order 29.
// The challenge order 10003 is above both and still unlocks nothing.
INSTANTIATE_TEST_SUITE_P(Orders, WinUnlockTest,
                         ::testing::Values(UnlockCase{3, false, false}, UnlockCase{4, true, false},
                                           UnlockCase{28, true, false}, UnlockCase{29, true, true},
                                           UnlockCase{10003, false, false}));

TEST_F(PlayFlowTest, MilestoneEventsAreSentOnceAndTheFirstDayOneOnlyOnTheFirstDay) {
  GameConfig::debug_version = true;
  Prefs::Instance().SetString(PrefsKeyDef::PLAYER_FIRST_ENTER_DATE, "1999-01-01");
  // Order 19 is level 20 in the event name. It is won twice, but the milestone is expected once,
  // and the old first-enter date keeps the first-day event out.
  Play(19, kWinLevel);
  view->TestWin(false);
  view->ClearBubbles();
  view->PlayLevel(19, false);
  view->TestWin(false);
  EXPECT_THAT(reports.attribution, ElementsAre("bubble_level_20"));

  reports.attribution.clear();
  Prefs::Instance().RemoveKey("need_statistics_bubble_level_30");
  char today[16];
  const engine::CalendarTime t = TimeHelper::GetDateTimeNow();
  // Zero-padded to the same year-month-day form as the date stored above, so that today counts as
  // the first day.
  std::snprintf(today, sizeof today, "%04d-%02d-%02d", t.year, t.month, t.day);
  Prefs::Instance().SetString(PrefsKeyDef::PLAYER_FIRST_ENTER_DATE, today);
  GameView::SpecialAFStaitistic(29);
  GameView::SpecialAFStaitistic(29);
  EXPECT_THAT(reports.attribution, ElementsAre("bubble_level_30", "bubble_level_30_firstday"));
}

TEST_F(PlayFlowTest, DebugEntriesActOnlyInADebugBuild) {
  Play(0, kWinLevel);
  LogCapture log;
  view->TestWin(true);
  view->TestFail();
  EXPECT_TRUE(Layers().empty());
  // One warning for each refused call.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);

  GameConfig::debug_version = true;
  view->TestFail();
  EXPECT_THAT(Layers(), ElementsAre("BubbleBuyDialog"));
  // The debug loss stopped the level: no round follows.
  for (int f = 0; f < 300; ++f) world.Step(kFrame);
  EXPECT_FALSE(launcher().HasControl());
}

TEST_F(PlayFlowTest, ADebugBuildNamesAWaitThatHoldsTheLevelUpForOverTenSeconds) {
  hooks().isInfoShowFinish = [] { return false; };  // an info banner that never goes
  // The same blocked start in both builds. ClearBubbles ends the wait left by the previous pass,
  // and a new LogCapture in each pass keeps the counts apart.
  for (bool debug : {false, true}) {
    GameConfig::debug_version = debug;
    view->ClearBubbles();
    LogCapture log;
    Play(0, kWinLevel);
    // Twelve seconds pass the ten-second limit; the wait must then be named once, not on each
    // following frame.
    for (int f = 0; f < 60 * 12; ++f) world.Step(kFrame);
    EXPECT_FALSE(launcher().HasControl());
    int named = 0;
    // Adds 1 for a warning that contains the name of the wait, so unrelated warnings do not
    // disturb the count.
    for (const auto& text : log.Texts(engine::LogLevel::Warning)) named += text.find("IsInfoShowFinish") != std::string::npos;
    EXPECT_EQ(named, debug ? 1 : 0) << "debug " << debug;
  }
}

}  // namespace
}  // namespace bubble::test
