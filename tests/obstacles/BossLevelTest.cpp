// Boss runs played on the board: the first stage's fly-in, the boss's patrol over its marks, the
// shot and the powers that reach it, the stage chain with its health bar, the continue, the
// final stage's death and win, and the stage assets that are refused.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "board/Bubble.h"
#include "board/BubbleMovement.h"
#include "board/Factory.h"
#include "board/GameScoreManager.h"
#include "core/common/MathHelper.h"
#include "core/levels/LevelUtils.h"
#include "engine/Resources.h"
#include "engine/Animator.h"
#include "engine/CircleCollider2D.h"
#include "engine/Image.h"
#include "obstacles/BossObstacle.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/PlayFlowFixture.h"

namespace bubble::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int kStageBase = 9100;  // stage k of a test run is level kStageBase + k

// A stage as rows of 11 characters: '.' empty, '1'..'6' a bubble of that colour, 'B' the boss's
// start cell of a first stage, 'S' the start mark of a later stage, 'a', 'b', ... move points
// 2, 3, ...
std::string StageJson(const std::vector<std::string>& rows) {
  // Each row is read as exactly 11 characters, a shorter one being padded with '.', so a cell's
  // index in the list is row * 11 + col. The boss at row 5, column 2 of the first stage lands at
  // index 57.
  std::string cells;
  for (const std::string& row : rows) {
    for (int col = 0; col < 11; ++col) {
      const char c = col < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(col)] : '.';
      std::string cell = "null";
      // A digit goes into the JSON as it stands, so '3' gives colour 3. Marks and move points
      // carry colour 1 plus a bossOrder: 'B' and 'S' are order 1, and 'b' gives 'b' - 'a' + 2 = 3.
      // Only 'B' adds the special effect that puts the boss itself in the cell.
      if (c >= '1' && c <= '6') cell = std::string("{\"colors\":[") + c + "]}";
      else if (c == 'B') cell = "{\"colors\":[1],\"specialEffectTypes\":[15],\"bossOrder\":1}";
      else if (c == 'S') cell = "{\"colors\":[1],\"bossOrder\":1}";
      else if (c >= 'a' && c <= 'i') cell = "{\"colors\":[1],\"bossOrder\":" + std::to_string(c - 'a' + 2) + "}";
      // An empty cell still appends "null", so the string is empty only before the first cell and
      // no stray comma appears.
      cells += (cells.empty() ? "" : ",") + cell;
    }
  }
  // The stage's own move count is 0. The tests expect the launcher to hold GameData's bossMoves at
  // the start of a run and to carry the rest from stage to stage.
  return "{\"moves\":0,\"stars\":[],\"animals\":0,\"colCount\":11,\"stagedBubbles\":[" + cells + "]}";
}

// Two rows of colour at the top and the boss's row lower down, clear of them.
const std::vector<std::string> kFirstStage{
    "11223311223", "22331122331", "...........", "...........", "...........", "..B..a..b..",
};
// The start mark is at the right and the points run leftwards: order 1 at column 9, 2 at column 6,
// 3 at column 3. The top left bubble is colour 3 here and 1 in the first stage, which is how a
// test tells that the second stage has been laid.
const std::vector<std::string> kSecondStage{
    "33112233112", "11223311223", "...........", "...........", "...........", "...b..a..S.",
};

// Runs a boss chain on levels written by the tests. The stage index lives behind the hooks, and
// the board asks them for the level of that index, so a stage won moves the run on to the next
// written level.
class BossLevelTest : public PlayFlowFixture {
 protected:
  BossLevelTest() {
    hooks().isBossLevel = [] { return true; };
    // The index is read at each call, not when the hook is set: index 1 gives level 9101 and index
    // 2 gives 9102.
    hooks().bossStageLevel = [](bool) { return kStageBase + hooks().bossLevelIndex(); };
    // The lambda captures the fixture, so a test can still change stageCount in its body, provided
    // it does so before the run.
    hooks().bossStageCount = [this] { return stageCount; };
    GameScoreManager::Instance()->bossHPBar = world.CreateObject("BossBar")->AddComponent<engine::Image>();
    WriteStage(1, kFirstStage);
    WriteStage(2, kSecondStage);
  }
  // Puts the stage index back to 0, so that a run's index is not left set once the test is over.
  ~BossLevelTest() override { hooks().setBossLevelIndex(0); }

  void WriteStage(int stage, const std::vector<std::string>& rows) const {
    assets.WriteLevelText(kStageBase + stage, StageJson(rows));
  }
  /// Plays `rows` as stage 1 of the next run under a level id of its own (assets are cached by id).
  void UseFirstStage(const std::vector<std::string>& rows) {
    // The id is captured by value, so a later call does not change which level this hook returns.
    // Any index other than 1 leads to the second stage, level 9102.
    const int id = nextId++;
    assets.WriteLevelText(id, StageJson(rows));
    hooks().bossStageLevel = [id](bool) { return hooks().bossLevelIndex() == 1 ? id : kStageBase + 2; };
  }
  void StartRun() {
    // The index must be set before PlayBossLevel, since the level hook depends on it. It also
    // brings a replay back to stage 1 after a finished run has left the index at 2.
    hooks().setBossLevelIndex(1);
    view->PlayBossLevel(true);
  }
  static BossObstacle* Boss() { return BossObstacle::Instance(); }
  // Needs a living boss: after the death in a final stage Boss() is null.
  static engine::Vec2 BossPos() { return Boss()->bubble->gameObject()->position(); }
  engine::Vec2 Cell(int row, int col) const { return view->GetCellCenterWorldPosition(row, col); }
  static float Distance(engine::Vec2 a, engine::Vec2 b) { return std::sqrt((a - b).SqrLength()); }
  float Hp() const { return GameScoreManager::Instance()->bossHPBar->fillAmount(); }

  /// Aims the head bubble at the boss, leading it along the leg it walks, and shoots.
  bool ShootAtBoss() {
    const engine::Vec2 from = launcher().firstBubble()->gameObject()->position();
    engine::Vec2 velocity{};
    const auto& points = view->boss.bossMovePoints;
    // Without an entry for the target point the velocity stays zero and the shot goes to where the
    // boss stands now.
    if (auto it = points.find(Boss()->targetPoint); it != points.end()) {
      // Move points are kept in the bubble container's space, while the boss's position is in
      // world space, so the point is transformed before the two are subtracted.
      const engine::Vec2 to = view->bubblesContainer()->TransformPoint(it->second.pos) - BossPos();
      const float length = std::sqrt(to.SqrLength());
      // The length check avoids dividing by almost zero when the boss is just reaching its point.
      if (length > 1e-3f) velocity = to * (BossObstacle::kMoveSpeed / length);
    }
    engine::Vec2 at = BossPos();
    // The flight time depends on the meeting point and the meeting point on the flight time, so
    // the guess is refined four times. At 5 units a second, a flight of 0.4 s leads the boss by 2
    // units. A turn at the end of the leg is not foreseen.
    for (int i = 0; i < 4; ++i) at = BossPos() + velocity * (Distance(at, from) / BubbleMovement::SHOOTING_VELOCITY);
    return ShootAt(at - from);
  }

  int stageCount = 2;
  // Starts at 9150, clear of the fixed stages 9101 and 9102, and grows with each use so that a
  // cached level is not met again.
  int nextId = kStageBase + 50;
};

TEST_F(BossLevelTest, TheFirstStageFliesOutOfTheBossAndStartsOnlyWhenTheLastBubbleHasArrived) {
  StartRun();
  ASSERT_NE(Boss(), nullptr);
  EXPECT_EQ(launcher().bubbleCount(), GameData::Instance().bossMoves);
  EXPECT_EQ(view->GetBubbleAtCell(5, 2), nullptr) << "the boss's bubble is in no cell";
  const Bubble* corner = view->GetBubbleAtCell(0, 0);
  ASSERT_NE(corner, nullptr);
  world.Step(kFrame);
  EXPECT_LT(Distance(corner->gameObject()->position(), BossPos()), 0.5f)
      << "every bubble sets out from the boss's start cell";

  int firstAiming = -1;
  int lastArrival = -1;
  // Stops at the first frame on which the launcher is ready, or after 300 frames. lastArrival ends
  // as the last frame on which bubbles were still flying in.
  for (int f = 0; f < 300 && firstAiming < 0; ++f) {
    world.Step(kFrame);
    if (!view->boss.setBubblePosEnd) lastArrival = f;
    if (launcher().IsReady()) firstAiming = f;
  }
  // Rejects -1, which means the launcher was never ready, as well as readiness on the very first
  // frame.
  ASSERT_GT(firstAiming, 0);
  // At 60 frames a second the shortest flight is 12 frames, with two allowed for rounding. The
  // upper limit below is 90 frames plus 30 for the board to stop, 120 in all.
  EXPECT_GT(lastArrival, static_cast<int>(0.2 * 60) - 2);
  EXPECT_LE(lastArrival, static_cast<int>(1.5 * 60) + 30) << "each flight takes 0.2 to 1.5 s after the board stops";
  EXPECT_GT(firstAiming, lastArrival);
  EXPECT_EQ(events[EventDef::EVENT_GAME_START], 1);
  for (int col : {0, 5, 10}) {
    const Bubble* b = view->GetBubbleAtCell(1, col);
    ASSERT_NE(b, nullptr);
    EXPECT_LT(Distance(b->gameObject()->position(), Cell(1, col)), 1e-3f);
  }
  EXPECT_FALSE(Boss()->bubble->collider()->enabled()) << "shots meet the boss's trigger, not its bubble";
}

TEST_F(BossLevelTest, ThePatrolTurnsAtEitherEndAndStopsAtTheFirstGapInTheNumbering) {
  struct Case {
    const char* row;
    std::vector<int> visits;
  };
  // The visits are the successive target points, beginning with the first one walked to. With
  // marks 1, 2 and 3 the boss turns at 3 and at 1; in the second row the missing 3 makes 2 the far
  // end.
  const Case cases[] = {
      {"B....a....b", {2, 3, 2, 1, 2, 3, 2}},
      {"B....a....c", {2, 1, 2, 1, 2}},  // points 1, 2 and 4: 4 is never reached
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    UseFirstStage({"11223311223", "...........", "...........", "...........", c.row});
    // Removes the board and boss of the previous case before the next run is laid.
    view->ClearBubbles();
    StartRun();
    ASSERT_TRUE(StepUntilAiming());
    std::vector<int> visits;
    // Twelve seconds are ample: the seven visits of the first case need six finished legs of about
    // 4.7 units, some 5.6 s of walking.
    for (int f = 0; f < 60 * 12; ++f) {
      // Recorded before the step so that the first target is caught, and only on a change, so a
      // leg of many frames counts once.
      if (visits.empty() || visits.back() != Boss()->targetPoint) visits.push_back(Boss()->targetPoint);
      world.Step(kFrame);
    }
    // Cuts off the patrol beyond the expected visits. A list that is too short stays short and
    // fails the comparison.
    visits.resize(std::min(visits.size(), c.visits.size()));
    EXPECT_EQ(visits, c.visits);
    // The boss walks at 5 units a second: ten cells (about 9.4 units) take under two seconds.
    EXPECT_GE(BossPos().x, Cell(4, 0).x - 1e-3f);
    EXPECT_LE(BossPos().x, Cell(4, 10).x + 1e-3f);
  }
}

TEST_F(BossLevelTest, AShotAtTheBossEndsTheStageAndTheBossWalksToTheNextStart) {
  StartRun();
  ASSERT_TRUE(StepUntilAiming());
  ASSERT_TRUE(ShootAtBoss());
  int f = 0;
  for (; f < 120 && !view->boss.bossHitFlag; ++f) world.Step(kFrame);
  ASSERT_TRUE(view->boss.bossHitFlag) << "the shot met the boss's trigger";
  EXPECT_EQ(launcher().bubbleCount(), 4);
  EXPECT_TRUE(Boss()->bossAnimator->IsInState(BossObstacle::kHitState));

  // Every bubble drops, the stage is counted and the boss sets out for the next start cell.
  for (f = 0; f < 600 && hooks().bossLevelIndex() == 1; ++f) world.Step(kFrame);
  EXPECT_EQ(hooks().bossLevelIndex(), 2);
  // The bar shows the share of stages still to win: 1 - 1/2.
  EXPECT_FLOAT_EQ(Hp(), 0.5f) << "one of two stages won";
  ASSERT_TRUE(StepUntilAiming());
  EXPECT_EQ(view->GetBubbleAtCell(0, 0)->bubbleModel().colors, std::vector<Color>{Color(3)}) << "stage two is laid";
  // Two units are 0.4 s of walking, which leaves room for a patrol that has already begun by the
  // time aiming is possible.
  EXPECT_LT(Distance(BossPos(), Cell(5, 9)), 2.f) << "the boss left from stage two's start cell";
  EXPECT_EQ(launcher().bubbleCount(), 4) << "the run's moves carry over";
  EXPECT_EQ(events[EventDef::EVENT_GAME_START], 2);
  EXPECT_THAT(Layers(), ElementsAre());
}

TEST_F(BossLevelTest, EachPowerCountsTheBossOnceWhenItsCellsReachIt) {
  StartRun();
  ASSERT_TRUE(StepUntilAiming());
  for (int f = 0; f < 30; ++f) world.Step(kFrame);  // the patrol has begun
  // No frame is stepped from here on, so the boss stays on the same cell for all the cases.
  Bubble* boss = Boss()->bubble.get();
  // A shot resting on the cell the boss stands on, as the landing would place it.
  auto shotBeside = [&] {
    engine::GameObject* o = Factory::Instance()->CreateBubble();
    auto* shot = o->GetComponent<Bubble>();
    shot->SetBubbleModel(Model({Color(1)}));
    shot->SetGameView(view);
    shot->Build(SuperPower::None);
    // LocateBubble gives the column in x and the row in y, while Cell takes the row first, hence
    // the swapped order.
    const Vector2Int at = view->LocateBubble(boss->gameObject());
    o->SetPosition(Cell(at.y, at.x));
    return shot;
  };
  // Adds up the boss's appearances over all groups, so a boss listed in two rings would give 2 and
  // fail.
  auto count = [&](const std::vector<GameView::BubbleList>& groups) {
    int n = 0;
    for (const auto& g : groups) n += static_cast<int>(std::count_if(g.begin(), g.end(), [&](const auto& h) { return h.get() == boss; }));
    return n;
  };
  struct Case {
    const char* power;
    std::function<std::vector<GameView::BubbleList>(Bubble*)> find;
    int expected;
  };
  // Lightning and pinwheel return one flat list, wrapped here to fit the grouped form of the
  // others. The pinwheel is expected not to list the boss at all.
  const Case cases[] = {
      {"bomb", [&](Bubble* s) { return view->FindNewBubbleToBomb(s, 2); }, 1},
      {"black hole", [&](Bubble* s) { return view->FindBubbleToRemove(s, 3); }, 1},
      {"lightning", [&](Bubble* s) { return std::vector<GameView::BubbleList>{view->FindBubbleToLightning(s, 3)}; }, 1},
      {"pinwheel", [&](Bubble* s) { return std::vector<GameView::BubbleList>{view->FindBubbleToPinwheel(s)}; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    Bubble* shot = shotBeside();
    // A search marks the boss as hit and later searches then leave it out, so without this the
    // mark of one power would hide the boss from the next.
    Boss()->ClearHitMark();
    EXPECT_EQ(count(c.find(shot)), c.expected);
    EXPECT_EQ(count(c.find(shot)), 0) << "a second search of the same power finds it counted";
    world.Destroy(shot->gameObject());
  }
}

// The aim preview reads the same cells: it lists the boss once but leaves it unmarked, so aiming
// changes nothing that the landing will read.
TEST_F(BossLevelTest, ThePreviewOfAPowerListsTheBossWithoutMarkingIt) {
  StartRun();
  ASSERT_TRUE(StepUntilAiming());
  Bubble* boss = Boss()->bubble.get();
  const Vector2Int at = view->LocateBubble(boss->gameObject());
  Boss()->ClearHitMark();
  auto has = [boss](const GameView::BubbleList& list) {
    return std::count_if(list.begin(), list.end(), [boss](const auto& h) { return h.get() == boss; });
  };
  int found = 0;
  // This overload takes a column and row instead of a shot, and it is the one that leaves no mark.
  for (const auto& ring : view->FindBubbleToRemove(at.x, at.y, 3)) found += static_cast<int>(has(ring));
  EXPECT_EQ(found, 1) << "listed once";
  // Aimed one column to the left of the boss, so the boss is found along the line and not at the
  // aimed cell.
  EXPECT_EQ(has(view->FindBubbleToLightning(at.x - 1, at.y, 3)), 1);
  EXPECT_FALSE(Boss()->NeedHit) << "a preview marks nothing";
  EXPECT_EQ(has(view->FindNewestBubbleToBomb(at.x, at.y, 0)), 0) << "the bomb's preview makes no boss check";
}

TEST_F(BossLevelTest, ClearingTheColourWithoutReachingTheBossWinsTheStage) {
  // Two bubbles of one colour on the left; the boss patrols the far right.
  UseFirstStage({"11.........", "...........", "...........", "...........", "........B.a"});
  StartRun();
  ASSERT_TRUE(StepUntilAiming());
  const engine::Vec2 from = launcher().firstBubble()->gameObject()->position();
  ASSERT_TRUE(ShootAt(Cell(1, 0) - from));
  // The index moving on is the sign of a stage won; the limit of 600 frames turns a run that hangs
  // into a failure of the checks below.
  for (int f = 0; f < 600 && hooks().bossLevelIndex() == 1; ++f) world.Step(kFrame);
  EXPECT_FALSE(view->boss.bossHitFlag) << "the shot passed far from the boss";
  EXPECT_EQ(hooks().bossLevelIndex(), 2) << "a board without colour wins the stage all the same";
}

TEST_F(BossLevelTest, OutOfMovesOffersTheContinueWhichResumesTheStageWithoutANewStart) {
  StartRun();
  // With one move left, the single shot below uses up the run's moves.
  launcher().SetBubbleCount(1);
  ASSERT_TRUE(StepUntilAiming());
  // Up along the left wall, into the bubbles: the boss, patrolling further right, is not reached.
  ASSERT_TRUE(ShootAt(Cell(5, 0) - launcher().BowPosition()));
  for (int f = 0; f < 600 && Layers().empty(); ++f) world.Step(kFrame);
  ASSERT_FALSE(view->boss.bossHitFlag);
  ASSERT_THAT(Layers(), ElementsAre("BubbleBuyDialog"));
  EXPECT_EQ(hooks().pushedLayers.back().second.arg2, Emitter::kContinuePrice);
  const engine::Vec2 before = BossPos();
  for (int f = 0; f < 30; ++f) world.Step(kFrame);
  // Half a second of walking covers up to 2.5 units, so 0.5 is well within reach of a moving boss.
  EXPECT_GT(Distance(before, BossPos()), 0.5f) << "the boss patrols while the offer is open";

  launcher().Continue(Emitter::kContinueMoves);
  int frames = 0;
  for (; frames < 120 && !(launcher().IsReady()); ++frames) world.Step(kFrame);
  // 0.5 s is 30 frames; one less is accepted for rounding. Staying under 120 shows that the loop
  // ended because the launcher was ready and not at its limit.
  EXPECT_GE(frames, 29) << "the stage resumes 0.5 s after the refill";
  EXPECT_LT(frames, 120);
  EXPECT_EQ(launcher().bubbleCount(), 5);
  EXPECT_EQ(events[EventDef::EVENT_GAME_START], 1) << "a continue starts no new game";
  EXPECT_EQ(hooks().bossLevelIndex(), 1);
}

TEST_F(BossLevelTest, TheFinalStageKillsTheBossTalliesTheMovesAndEndsTheRun) {
  // Makes stage 1 the last one as well. It has to come before the run starts.
  stageCount = 1;
  StartRun();
  ASSERT_TRUE(StepUntilAiming());
  ASSERT_TRUE(ShootAtBoss());
  for (int f = 0; f < 120 && !view->boss.bossHitFlag; ++f) world.Step(kFrame);
  ASSERT_TRUE(view->boss.bossHitFlag);
  // The handle can be asked whether the object is gone; a plain pointer could not be checked after
  // the boss is destroyed.
  const engine::Handle<engine::GameObject> bossBubble(Boss()->bubble->gameObject());
  EXPECT_TRUE(Boss()->bossAnimator->IsInState(BossObstacle::kDeadState));
  // Taken after the hit, so the difference also holds whatever the dropping bubbles score. That is
  // why the check below asks for at least 4 * 300 = 1200 and not for an exact sum.
  const int before = Score();
  ASSERT_TRUE(PlayUntilLayer());
  EXPECT_THAT(Layers(), ElementsAre("BossEndWindow"));
  EXPECT_TRUE(bossBubble.expired()) << "the death animation's event removed the boss";
  EXPECT_EQ(Boss(), nullptr);
  EXPECT_GE(Score() - before, 4 * MathHelper::GetScoreByRemain(1)) << "the four moves left, 300 each";
  EXPECT_FLOAT_EQ(Hp(), 0.f);
  // The index goes one past the last stage when the run is won.
  EXPECT_EQ(hooks().bossLevelIndex(), 2);

  // The board cleared for a replay finds no boss to destroy a second time.
  view->ClearBubbles();
  world.Step(kFrame);
  StartRun();
  ASSERT_TRUE(StepUntilAiming());
  EXPECT_NE(Boss(), nullptr);
}

TEST_F(BossLevelTest, ABrokenStageIsRefusedAndEndsTheRunInsteadOfWaiting) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    const char* logged;
  };
  // Each board breaks a single rule and is paired with a part of the error it must log. Empty rows
  // stand for a level that was not written at all.
  const Case cases[] = {
      {"nothing besides the boss", {"...........", "B....a....."}, "no bubble besides the boss"},
      {"no start mark", {"11223311223", ".....a....."}, "no start cell"},
      {"a single point", {"11223311223", "B.........."}, "a single move point"},
      {"no boss at the start", {"11223311223", "S....a....."}, "carries no boss"},
      {"a missing asset", {}, "cannot be loaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Forgets the window of the previous case, so the check below sees only what this run opened.
    hooks().pushedLayers.clear();
    if (c.rows.empty()) hooks().bossStageLevel = [](bool) { return 9999; };
    else UseFirstStage(c.rows);
    // Must exist before the run starts, or the refusal's message would be missed.
    LogCapture log;
    view->ClearBubbles();
    StartRun();
    for (int f = 0; f < 120; ++f) world.Step(kFrame);
    EXPECT_THAT(Layers(), ElementsAre("BossEndWindow"));
    std::string errors;
    // All error lines are joined, so the expected words may stand in any of them.
    for (const std::string& line : log.Texts(engine::LogLevel::Error)) errors += line + "\n";
    EXPECT_THAT(errors, HasSubstr(c.logged));
    EXPECT_FALSE(launcher().HasControl());
  }
}


TEST_F(BossLevelTest, TheBeamSeesThePatrollingBossOnlyForItsOwnCast) {
  StartRun();
  ASSERT_TRUE(StepUntilAiming());
  Bubble* boss = Boss()->bubble.get();
  // With its collider off the boss would be invisible to a cast, so the hit below depends on the
  // beam switching it on for the moment.
  ASSERT_FALSE(boss->collider()->enabled());
  engine::GameObject* o = Factory::Instance()->CreateBubble();
  auto* beam = o->GetComponent<Bubble>();
  beam->SetBubbleModel(Model({Color(1)}));
  beam->SetGameView(view);
  beam->Build(SuperPower::Beam);
  // Four units straight below the boss, so the upward beam passes through it.
  const engine::Vec2 from{BossPos().x, BossPos().y - 4.f};
  o->SetPosition(from);
  beam->collider()->SetEnabled(false);
  beam->BeamStopped({0.f, 1.f});
  // Checked before any frame is stepped: the collider must be off again by the time BeamStopped
  // returns.
  EXPECT_FALSE(boss->collider()->enabled()) << "the boss's collider is off again after the cast";
  for (int f = 0; f < 120 && !view->boss.bossHitFlag; ++f) world.Step(kFrame);
  EXPECT_TRUE(view->boss.bossHitFlag) << "the beam's line met the boss";
  // Two stages are set here, so this hit is not the final one and the boss must live on to walk to
  // the next start.
  EXPECT_TRUE(boss->gameObject() && !boss->gameObject()->IsDestroying()) << "a hit on an early stage leaves the boss";
}

// The packaged boss stages: every level id of the stage table is a stage the board accepts, the
// first stage of each variant carrying the boss, and the boss's row clear below the bubbles.
TEST(BossStageContent, EveryStageOfTheTableIsAPlayableStage) {
  // Reads the packaged assets and not levels written by a test, so no play fixture is needed.
  engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot("", nullptr));
  const nlohmann::json& table = engine::Resources::Shared().LoadJson("Excel2Json/Data_BossLevelOrder");
  int stages = 0;
  for (const nlohmann::json& row : table.at("excel")) {
    const int stage = row.at("id").get<int>();
    ++stages;
    for (const char* column : {"one", "two", "three", "four", "five", "six"}) {
      const int id = row.at(column).get<int>();
      SCOPED_TRACE(testing::Message() << "stage " << stage << " " << column << " (level " << id << ")");
      const auto level = LevelUtils::LoadLevel(id);
      // Ends the test on a level that fails to load, before the pointer is used below.
      ASSERT_TRUE(level);
      // An empty string means the stage is accepted. Only stage 1 is checked as a first stage,
      // which must carry the boss.
      EXPECT_EQ(GameView::ValidateBossStage(*level, stage == 1), "");
      int lowestBubble = -1;
      int bossRow = -1;
      for (std::size_t i = 0; i < level->stagedBubbles.size(); ++i) {
        const auto& cell = level->stagedBubbles[i];
        if (!cell) continue;
        // The cells are stored row by row: with 11 columns, index 57 is row 5. Rows count
        // downwards, so the lowest bubble has the largest row number.
        const int row = static_cast<int>(i) / level->colCount;
        if (cell->bossOrder > 0) bossRow = row;
        else lowestBubble = std::max(lowestBubble, row);
      }
      // Asks for at least one empty row between them: with bubbles down to row 1, the boss may
      // stand in row 3 but not in row 2.
      EXPECT_GT(bossRow, lowestBubble + 1) << "a direct shot reaches the boss";
    }
  }
  // Five stages in six variants make 30 levels. The count also keeps an empty table from passing
  // without a single check.
  EXPECT_EQ(stages, 5);
}

}  // namespace
}  // namespace bubble::test
