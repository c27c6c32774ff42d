/*
 * Checks what each special shot does once it stops: which bubbles it takes, the number it reports
 * and the frame on which targets and round finish. Most tests place bubbles, land a shot with
 * LandPower and then step frames, watching through handles because shot and targets are destroyed
 * on the way. A landing that finds targets reports their count plus one, and one that finds none
 * reports 0. Timing is checked in frames of a sixtieth of a second. The later tests call the
 * target finders and effect components directly, without a landing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/MoveAndRotate.h"
#include "board/PinwheelEffectMove.h"
#include "core/common/GameData.h"
#include "engine/Collider2D.h"
#include "obstacles/BubbleObstacle.h"
#include "tests/fixtures/FlightFixture.h"
#include "tests/fixtures/LogCapture.h"

namespace bubble::test {
namespace {

constexpr int kCloudPriority = -4;  // the cloud kind's obstacle priority
constexpr int kBossPriority = -7;   // any priority no other obstacle of the bubble holds

// An obstacle that notes every question, in order, in a shared log under its bubble's label.
class NotingObstacle : public BubbleObstacle {
 public:
  // The answer Shielding gives. With true, a test can tell whether a power goes through the hit
  // questions or passes them by.
  bool shield = false;
  std::string label;
  // Not owned, and null keeps the obstacle silent. The vector must outlive any question put to the
  // obstacle, since Note writes through this pointer.
  std::vector<std::string>* log = nullptr;

  bool Shielding(Bubble*) override {
    Note("shield");
    return shield;
  }
  // Answering false leaves the hit to run its course: the noted row bubble in the lightning test
  // is asked this and is still destroyed.
  bool EarlyTakeHit(Bubble*) override {
    Note("early");
    return false;
  }
  bool LateTakeHit(Bubble*) override {
    Note("late");
    return false;
  }
  // A missing source gives a different entry, so a test that counts the exact text "boss hit" also
  // proves that the shot was passed along.
  void OnBossHit(Bubble* source) override { Note(source ? "boss hit" : "boss hit without a source"); }

 private:
  // Entries read as label, space, question, for example "row early". Tests compare the whole text
  // or its leading label, so the format matters.
  void Note(const std::string& what) {
    if (log) log->push_back(label + " " + what);
  }
};

// Skill grades and the unlock type live in the GameData singleton, which outlasts a test. The
// fixture therefore saves both before changing them and puts them back at the end.
class SuperPowerTest : public FlightFixture {
 protected:
  SuperPowerTest() {
    savedGrades = GameData::Instance().skillBubbleGrade;
    savedUnlock = GameData::Instance().currentUnlockType;
    GameData::Instance().currentUnlockType = -1;
  }
  // Restoring here rather than at the end of a test body means it also happens when an ASSERT
  // leaves the body early.
  ~SuperPowerTest() override {
    GameData::Instance().skillBubbleGrade = savedGrades;
    GameData::Instance().currentUnlockType = savedUnlock;
  }

  // The type is the index into the grade array: these tests use 1 for lightning and 2 for the
  // black hole. The destructor undoes the change.
  static void SetGrade(int type, int grade) {
    GameData::Instance().skillBubbleGrade[static_cast<std::size_t>(type)] = grade;
  }

  /// A power shot that stops at the centre of a cell, as the flight hands it over.
  Bubble* LandPower(SuperPower power, int row, int col, bool stopEnd = true) {
    // BubbleStopped is called directly, so the hit report and the sound can be checked without
    // stepping, while removals need frames. Passing false for stopEnd stands for a stop at the
    // boss trigger. The shot later removes itself, so wrap the returned pointer in a handle before
    // stepping if it is needed afterwards.
    Bubble* shot = MakeShot({}, view->GetCellCenterWorldPosition(row, col), power);
    shot->BubbleStopped(MoveParam{{0.f, 1.f}, stopEnd});
    return shot;
  }

  // Here x is the row and y the column, as GetNeighborRC returns them. LocateBubble's result is
  // read the other way round, so don't pass it in.
  Bubble* PlaceAt(Vector2Int rc) { return Place(rc.x, rc.y, {Color::Red}); }

  // Attaches an obstacle that writes to the fixture's log. All obstacles made here share that log,
  // which is what lets a test compare the order of questions across bubbles. The fields are filled
  // before attaching, so the bubble receives the obstacle with its final priority.
  NotingObstacle* Note(Bubble* b, int priority, const std::string& label, bool shield = false) {
    engine::GameObject* o = world.CreateObject("Noting");
    auto* obstacle = o->AddComponent<NotingObstacle>();
    obstacle->priority = priority;
    obstacle->label = label;
    obstacle->shield = shield;
    obstacle->log = &log;
    EXPECT_TRUE(b->AttachObstacle(obstacle));
    return obstacle;
  }

  /// Steps one frame at a time until the bubble is gone; the frames stepped, or -1.
  int FramesUntilGone(const engine::Handle<Bubble>& b, int limit = 300) {
    // The check follows the step, so the smallest result is 1, even for a bubble that was gone
    // before the call.
    for (int i = 1; i <= limit; ++i) {
      world.Step(kFrame);
      if (Gone(b)) return i;
    }
    return -1;
  }

  // Allows one frame early and two late around the rounded time: 0.2 s is 12 frames, so 11 to 14
  // pass. The -1 of a wait that ran out can't pass, because the lower bound is never below -1 +
  // expected, and expected is at least 6 here.
  static bool Near(int frames, double seconds) {
    const int expected = static_cast<int>(seconds * 60.0 + 0.5);
    return frames >= expected - 1 && frames <= expected + 2;
  }

  std::vector<std::string> log;
  std::array<std::int32_t, GameData::kSkillBubbleCount> savedGrades{};
  std::int32_t savedUnlock = -1;
};

// Three ring 1 and four ring 2 bubbles make 7 targets, reported as 8. The frames run: ring 1 gone
// after 1, ring 2 after 2, the stop after 3, the shot gone by 5.
TEST_F(SuperPowerTest, ABombHitsItsTwoRingsOnePhysicsStepApartAndCountsEightHits) {
  constexpr int row = 4, col = 5;
  std::vector<engine::Handle<Bubble>> ring1, ring2;
  for (int dir : {0, 1, 2}) ring1.emplace_back(PlaceAt(GameView::GetNeighborRC(row, col, dir)));
  for (Vector2Int rc : {Vector2Int{4, 7}, Vector2Int{4, 3}, Vector2Int{2, 5}, Vector2Int{6, 5}})
    ring2.emplace_back(PlaceAt(rc));
  engine::Handle<Bubble> beyond(Place(4, 8, {Color::Red}));
  engine::Handle<Bubble> shot(LandPower(SuperPower::Bomb, row, col));

  ASSERT_EQ(hitReports, std::vector<int>{8});
  EXPECT_EQ(Plays("boom"), 1);
  StepFrames(1);
  for (const auto& b : ring1) EXPECT_TRUE(Gone(b)) << "ring 1 after one physics step";
  for (const auto& b : ring2) EXPECT_FALSE(Gone(b));
  StepFrames(1);
  for (const auto& b : ring2) EXPECT_TRUE(Gone(b)) << "ring 2 one physics step later";
  EXPECT_FALSE(view->round.stopFlag);
  StepFrames(1);
  EXPECT_TRUE(view->round.stopFlag) << "stop one physics step after ring 2";
  StepFrames(2);
  EXPECT_TRUE(Gone(shot)) << "the shot removes itself once its routine is over";
  EXPECT_FALSE(Gone(beyond)) << "three cells away is out of reach";
  EXPECT_EQ(view->GetBubbleAtCell(row, col), nullptr) << "a power shot never takes a cell";
}

TEST_F(SuperPowerTest, ABombStoppedByTheBossTriggerHitsNobodyAndStillEnds) {
  engine::Handle<Bubble> neighbour(PlaceAt(GameView::GetNeighborRC(4, 5, 0)));
  // The false stopEnd is what spares the neighbour, although it sits in ring 1. With no rings to
  // work through, the stop comes after one frame instead of three.
  engine::Handle<Bubble> shot(LandPower(SuperPower::Bomb, 4, 5, false));
  EXPECT_TRUE(hitReports.empty()) << "nothing reported";
  EXPECT_EQ(Plays("boom"), 1) << "it still explodes";
  EXPECT_EQ(FramesUntilStop(), 1);
  EXPECT_FALSE(Gone(neighbour));
  StepFrames(2);
  EXPECT_TRUE(Gone(shot));
}

TEST_F(SuperPowerTest, ABossAmongTheTargetsIsToldRatherThanHit) {
  LogCapture logs;
  BubbleModel bossModel = Model({Color::Red});
  bossModel.specialEffectTypes = {BubbleModel::SpecialEffectType::Boss};
  const Vector2Int rc = GameView::GetNeighborRC(4, 5, 3);
  engine::Handle<Bubble> boss(view->CreateBubbleAtCell(rc.x, rc.y, bossModel));
  // A log of its own keeps the boss's answers apart from the fixture's shared one.
  std::vector<std::string> told;
  auto* answer = world.CreateObject("Boss")->AddComponent<NotingObstacle>();
  answer->priority = kBossPriority;
  answer->label = "boss";
  answer->log = &told;
  // Without this obstacle nothing would record whether the boss was told or hit, as the surviving
  // bubble alone can't tell the two apart.
  ASSERT_TRUE(boss->AttachObstacle(answer));
  LandPower(SuperPower::Bomb, 4, 5);
  FramesUntilStop();
  EXPECT_FALSE(Gone(boss));
  EXPECT_TRUE(view->boss.bossHitFlag);
  EXPECT_EQ(std::count(told.begin(), told.end(), "boss boss hit"), 1) << "the boss's obstacle answers once";
  EXPECT_EQ(std::count(told.begin(), told.end(), "boss early") + std::count(told.begin(), told.end(), "boss late"), 0)
      << "and the boss is not hit";
  const auto infos = logs.Texts(engine::LogLevel::Info);
  EXPECT_EQ(std::count(infos.begin(), infos.end(), "bomb boss"), 1);
}

TEST_F(SuperPowerTest, AGradeThreeLightningReachesFourCellsEachSideAndHitsTheCloudFirst) {
  SetGrade(1, 3);
  constexpr int row = 4, col = 5;
  std::vector<engine::Handle<Bubble>> rowBubbles(static_cast<std::size_t>(view->colCount()));
  // The landing column stays empty, and its handle with it, so the index into rowBubbles is the
  // column number in the checks below.
  for (int c = 0; c < view->colCount(); ++c)
    if (c != col) rowBubbles[static_cast<std::size_t>(c)] = Place(row, c, {Color::Red});
  const Vector2Int up = GameView::GetNeighborRC(row, col, 1);
  engine::Handle<Bubble> cloud(PlaceAt(up));
  // Nothing but the priority marks this bubble as a cloud. It sits in the row above, outside the
  // lightning's own row.
  Note(cloud.get(), kCloudPriority, "cloud");
  Note(rowBubbles[6].get(), 1, "row");

  engine::Handle<Bubble> shot(LandPower(SuperPower::Lightning, row, col));
  EXPECT_EQ(hitReports, std::vector<int>{9}) << "eight row cells; the cloud does not count";
  EXPECT_EQ(Plays("Obstacle/lightning_blast"), 1);
  StepFrames(6);
  EXPECT_FALSE(Gone(rowBubbles[6])) << "hits wait 0.2 s";
  const int frames = FramesUntilStop();
  // The 6 frames already stepped count towards the wait: 0.2 s is 12 frames, so 5 to 8 more are
  // accepted.
  EXPECT_TRUE(Near(frames + 6, 0.2)) << frames;
  for (int c : {1, 2, 3, 4, 6, 7, 8, 9}) EXPECT_TRUE(Gone(rowBubbles[static_cast<std::size_t>(c)])) << c;
  for (int c : {0, 10}) EXPECT_FALSE(Gone(rowBubbles[static_cast<std::size_t>(c)])) << c;
  ASSERT_GE(log.size(), 2u);
  // Searching backwards from position 0 is a prefix test, so any question to the cloud will do as
  // the first entry.
  EXPECT_EQ(log.front().rfind("cloud", 0), 0u) << "the cloud is hit before the row";
  EXPECT_NE(std::find(log.begin(), log.end(), "row early"), log.end());
  EXPECT_TRUE(Gone(cloud));
}

// The sweep takes one cell from each side at a time. At column 0 the left-hand partners are off
// the grid, so each pair has a single bubble here, and the list below is in the order they go: 7
// pairs, 0.1 s apart, reported as 8.
TEST_F(SuperPowerTest, APinwheelAtTheLeftWallSweepsInPairsAndStops0Point9AfterLanding) {
  // Landing row 4 (even): cells 1..3 to the right, and row 3 columns 0..3 above.
  std::vector<engine::Handle<Bubble>> order{Place(4, 1, {Color::Red}), Place(4, 2, {Color::Red}),
                                            Place(4, 3, {Color::Red}), Place(3, 3, {Color::Red}),
                                            Place(3, 2, {Color::Red}), Place(3, 1, {Color::Red}),
                                            Place(3, 0, {Color::Red})};
  // Row 3 is covered from four columns left of the landing cell to three right of it, so column 4
  // is the first one spared.
  engine::Handle<Bubble> outside(Place(3, 4, {Color::Red}));
  LandPower(SuperPower::Pinwheel, 4, 0);
  EXPECT_EQ(hitReports, std::vector<int>{8});
  EXPECT_EQ(Plays("Obstacle/Pinwheel"), 1);
  std::vector<int> goneAt;
  int frame = 0;
  for (const auto& b : order) {
    // The frame count runs on from bubble to bubble, so goneAt holds times since the landing. The
    // cap of 120 ends the loop if a bubble stays, and the time check then fails.
    while (!Gone(b) && frame < 120) {
      world.Step(kFrame);
      ++frame;
    }
    goneAt.push_back(frame);
  }
  for (std::size_t i = 0; i < goneAt.size(); ++i)
    EXPECT_TRUE(Near(goneAt[i], 0.1 * static_cast<double>(i + 1))) << "pair " << i + 1 << " at frame " << goneAt[i];
  const int rest = FramesUntilStop();
  EXPECT_TRUE(Near(frame + rest, 0.9)) << frame + rest;
  EXPECT_FALSE(Gone(outside));
}

TEST_F(SuperPowerTest, AKiteInRowTwoCoversThreeRowsAfterShowingForOneSecond) {
  // Both rows are filled so that the spared cells hold bubbles too; an empty cell would prove
  // nothing about the kite's edges.
  FillRows(0, 1, Color::Red);
  std::vector<engine::Handle<Bubble>> targets{view->GetBubbleAtCell(1, 5), view->GetBubbleAtCell(1, 4),
                                              view->GetBubbleAtCell(0, 5), view->GetBubbleAtCell(0, 4),
                                              view->GetBubbleAtCell(0, 6)};
  engine::Handle<Bubble> spared1(view->GetBubbleAtCell(1, 6));
  engine::Handle<Bubble> spared0(view->GetBubbleAtCell(0, 3));
  LandPower(SuperPower::Kite, 2, 5);
  EXPECT_EQ(hitReports, std::vector<int>{6});
  StepFrames(58);
  for (const auto& b : targets) EXPECT_FALSE(Gone(b)) << "the kite shows for 1 s first";
  // One frame, 1 s, then a physics step after each of the three rows.
  const int frames = FramesUntilStop();
  // That makes 1 + 60 + 3 = 64 frames, so 63 to 66 pass.
  EXPECT_TRUE(Near(58 + frames, 1.0 + 4.0 / 60.0)) << 58 + frames;
  for (const auto& b : targets) EXPECT_TRUE(Gone(b));
  EXPECT_FALSE(Gone(spared1));
  EXPECT_FALSE(Gone(spared0));
}

TEST_F(SuperPowerTest, APierceWithEmptyDiagonalsReportsNothingAndStillWalksItsLines) {
  Place(4, 0, {Color::Red});  // beside, not on a diagonal
  LandPower(SuperPower::Pierce, 4, 5);
  // With no targets the extra one is not added either, so the report is 0 and not 1.
  EXPECT_EQ(hitReports, std::vector<int>{0});
  EXPECT_EQ(Plays("Obstacle/spike"), 1);
  EXPECT_TRUE(Near(FramesUntilStop(), 1.0 + 1.0 / 60.0));
}

TEST_F(SuperPowerTest, APierceHitsBothDiagonalsNearestRowFirst) {
  // From (6, 5): up-left (5, 4), (4, 4)...; up-right (5, 5), (4, 6)...
  engine::Handle<Bubble> nearLeft(Place(5, 4, {Color::Red}));
  // Odd rows sit half a cell to the right, so the column changes on every second row: from (6, 5)
  // the right diagonal runs through (5, 5) to (4, 6). Cell (4, 5) lies straight above the shot,
  // between the diagonals.
  engine::Handle<Bubble> nextRight(Place(4, 6, {Color::Red}));
  engine::Handle<Bubble> offLine(Place(4, 5, {Color::Red}));
  LandPower(SuperPower::Pierce, 6, 5);
  EXPECT_EQ(hitReports, std::vector<int>{3});
  StepFrames(1);
  EXPECT_TRUE(Gone(nearLeft));
  EXPECT_FALSE(Gone(nextRight));
  // Eight frames in all: the first line falls in frame 1 and the next is due 6 frames later, which
  // leaves one to spare.
  StepFrames(7);
  EXPECT_TRUE(Gone(nextRight)) << "the next line 0.1 s later";
  EXPECT_FALSE(Gone(offLine));
}

TEST_F(SuperPowerTest, AnEmptyBlackHoleCollapsesAtOnceStopsAfter0Point95AndGoesAfter1Point45) {
  engine::Handle<Bubble> shot(LandPower(SuperPower::BlackHole, 4, 5));
  EXPECT_EQ(hitReports, std::vector<int>{0});
  EXPECT_EQ(Plays("Obstacle/blackhole"), 1);
  const int stop = FramesUntilStop();
  // 0.95 s is 57 frames, so 56 to 59 pass. The shot itself outlives the stop by about half a
  // second, which the second wait measures.
  EXPECT_TRUE(Near(stop, 0.95)) << stop;
  EXPECT_TRUE(view->round.blastFlag);
  const int gone = FramesUntilGone(shot);
  EXPECT_TRUE(Near(stop + gone, 1.45)) << stop + gone;
}

TEST_F(SuperPowerTest, ABlackHoleSwallowsItsRingWithoutAskingObstaclesAndEmptiesTheCells) {
  SetGrade(2, 1);
  std::vector<engine::Handle<Bubble>> ring;
  for (int dir = 0; dir < 6; ++dir) ring.emplace_back(PlaceAt(GameView::GetNeighborRC(4, 5, dir)));
  // This bubble would answer that it is shielded if asked. It vanishes like the others and the log
  // stays empty, so swallowing bypasses the obstacles altogether.
  Note(ring[0].get(), 1, "chained", true);
  engine::Handle<Bubble> secondRing(Place(4, 7, {Color::Red}));
  engine::Handle<Bubble> shot(LandPower(SuperPower::BlackHole, 4, 5));
  EXPECT_EQ(hitReports, std::vector<int>{7});
  // The removal total counts the swallowed bubbles alone, one less than the reported 7.
  EXPECT_EQ(shot->totalRemoveCount, 6);
  StepFrames(1);
  for (const auto& b : ring) ASSERT_NE(b->gameObject()->GetComponent<MoveAndRotate>(), nullptr);
  const int stop = FramesUntilStop();
  ASSERT_GT(stop, 0);
  for (const auto& b : ring) EXPECT_TRUE(Gone(b));
  EXPECT_EQ(shot->blackHoleRemoveCount, 6);
  EXPECT_TRUE(log.empty()) << "a swallowed bubble's obstacles neither shield nor react";
  for (int dir = 0; dir < 6; ++dir) {
    const Vector2Int rc = GameView::GetNeighborRC(4, 5, dir);
    EXPECT_EQ(view->GetBubbleAtCell(rc.x, rc.y), nullptr);
  }
  EXPECT_FALSE(Gone(secondRing)) << "grade 1 takes one ring";
}

TEST_F(SuperPowerTest, ABlackHoleWhoseTargetIsTakenAwayStillCloses) {
  engine::Handle<Bubble> target(PlaceAt(GameView::GetNeighborRC(4, 5, 0)));
  LandPower(SuperPower::BlackHole, 4, 5);
  // Leaves the cell before being destroyed, while the handle still yields the bubble. The hole
  // then waits for an arrival that can't come, and must close regardless.
  view->RemoveBubbleFromCell(target.get());
  world.Destroy(target->gameObject());
  EXPECT_GT(FramesUntilStop(), 0) << "the round does not wait forever";
}

TEST_F(SuperPowerTest, ABeamHitsEverythingAlongItsAimAfter0Point2) {
  std::vector<engine::Handle<Bubble>> column;
  // Even rows share the same x for a column, so rows 0, 2 and 4 stand on one vertical line above
  // the beam.
  for (int row = 0; row < 6; row += 2) column.emplace_back(Place(row, 5, {Color::Red}));
  engine::Handle<Bubble> aside(Place(0, 0, {Color::Red}));
  Bubble* beam = MakeShot({}, {view->GetCellCenterWorldPosition(0, 5).x, kLauncher.y}, SuperPower::Beam);
  EXPECT_EQ(beam->GetHits({0.f, 1.f}).size(), 3u);
  // Fired rather than landed through LandPower, because a beam takes its targets along the aim
  // from where it stands. Three targets are reported as 4.
  Movement(beam)->ShootBubble({0.f, 1.f});
  EXPECT_EQ(hitReports, std::vector<int>{4});
  EXPECT_EQ(CountRoots("Laser(Clone)"), 1);
  EXPECT_EQ(Plays("shoot_beam"), 1);
  const int stop = FramesUntilStop();
  EXPECT_TRUE(Near(stop, 0.2)) << stop;
  for (const auto& b : column) EXPECT_TRUE(Gone(b));
  EXPECT_FALSE(Gone(aside));
}

// --- target shapes ---

TEST_F(SuperPowerTest, RingFindersKeepTheirShapeAtTheWallsAndByGrade) {
  // Rows 0 to 8 leave room for three full rings around (4, 5). A full ring k holds 6k cells, hence
  // 6, 12 and 18.
  FillRows(0, 8, Color::Red);
  view->RemoveBubbleFromCell(view->GetBubbleAtCell(4, 5));
  Bubble* probe = MakeShot({}, view->GetCellCenterWorldPosition(4, 5));
  auto sizes = [](const std::vector<GameView::BubbleList>& rings) {
    std::vector<std::size_t> out;
    for (const auto& r : rings) out.push_back(r.size());
    return out;
  };
  EXPECT_EQ(sizes(view->FindNewBubbleToBomb(probe, 3)), (std::vector<std::size_t>{6, 12}))
      << "the landing cell is empty";
  EXPECT_EQ(sizes(view->FindBubbleToRemove(probe, 3)), (std::vector<std::size_t>{6, 12, 18}));
  EXPECT_EQ(sizes(view->FindBubbleToRemove(probe, 1)), (std::vector<std::size_t>{6}));
  Bubble* corner = MakeShot({}, view->GetCellCenterWorldPosition(0, 0));
  view->RemoveBubbleFromCell(view->GetBubbleAtCell(0, 0));
  // From (0, 0) the first ring keeps (0, 1) and (1, 0), and the second keeps (0, 2), (1, 1), (2,
  // 0) and (2, 1).
  EXPECT_EQ(sizes(view->FindNewBubbleToBomb(corner, 3)), (std::vector<std::size_t>{2, 4}))
      << "off-grid cells are skipped";
}

TEST_F(SuperPowerTest, ThePinwheelsRowAboveFollowsTheRowParity) {
  FillRows(0, 8, Color::Red);
  for (int row : {4, 5}) {
    // Cell (4, 5) stays empty for the second pass, where it belongs to the row above row 5. The
    // list must still have 14 entries then, with a null one in that place, so empty cells keep
    // their slot.
    view->RemoveBubbleFromCell(view->GetBubbleAtCell(row, 5));
    Bubble* probe = MakeShot({}, view->GetCellCenterWorldPosition(row, 5));
    const GameView::BubbleList entries = view->FindBubbleToPinwheel(probe);
    ASSERT_EQ(entries.size(), 14u);
    // The 14 entries are 3 to the left, 8 above and 3 to the right. The 8 start at column 5 - 4 =
    // 1 above an even row and at 5 - 3 = 2 above an odd one.
    const int first = row % 2 == 0 ? 1 : 2;
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(entries[static_cast<std::size_t>(3 + i)].get(), view->GetBubbleAtCell(row - 1, first + i))
          << "row " << row << " entry " << 3 + i;
    EXPECT_EQ(entries[0].get(), view->GetBubbleAtCell(row, 4));
    EXPECT_EQ(entries[13].get(), view->GetBubbleAtCell(row, 6));
    world.Destroy(probe->gameObject());
  }
}

// --- effect components ---

TEST_F(SuperPowerTest, ASwallowedBubbleArrivesWhenCloseOrShrunkAndLeavesItsCell) {
  Bubble* hole = MakeShot({}, view->GetCellCenterWorldPosition(4, 5), SuperPower::BlackHole);
  // Two bubbles arrive in this test, so a total of 5 is not reached and the same hole serves both
  // cases.
  hole->totalRemoveCount = 5;  // keep the hole open
  struct Case {
    const char* name;
    engine::Vec2 offset;
    float speed;
    engine::Vec2 shrink;
    int frames;
  };
  // Each case leaves one way to arrive: the first has no shrinking, so closeness must end it, and
  // the second has no speed, so only its scale can.
  for (const Case& c : {Case{"close after one move", {0.06f, 0.f}, 6.f, {0.f, 0.f}, 1},
                        Case{"shrunk to nothing far away", {3.f, 0.f}, 0.f, {60.f, 60.f}, 1}}) {
    Bubble* b = Place(0, 0, {Color::Red});
    engine::Handle<Bubble> handle(b);
    // Moves the object but not its place in the grid: cell (0, 0) still holds the bubble until the
    // arrival clears it.
    b->gameObject()->SetPosition(hole->gameObject()->position() + c.offset);
    auto* swallow = b->gameObject()->AddComponent<MoveAndRotate>();
    swallow->InitParam(hole, c.speed, 5, c.shrink, {0, 0});
    const int before = hole->blackHoleRemoveCount;
    EXPECT_EQ(FramesUntilGone(handle, 30), c.frames) << c.name;
    EXPECT_EQ(hole->blackHoleRemoveCount, before + 1) << c.name;
    EXPECT_EQ(view->GetBubbleAtCell(0, 0), nullptr) << c.name;
  }
}

TEST_F(SuperPowerTest, OnceOneBladeReachesTheBossTheOtherBladesIgnoreIt) {
  LogCapture logs;
  Bubble* pinwheel = MakeShot({}, view->GetCellCenterWorldPosition(4, 5), SuperPower::Pinwheel);
  auto blades = pinwheel->effect()->GetComponentsInChildren<PinwheelEffectMove>(true);
  ASSERT_GE(blades.size(), 2u);
  // No landing happens here, so the pinwheel's list of blades is filled by hand. It has to be
  // complete before the colliders are switched on.
  for (auto* blade : blades) pinwheel->pinwheelEffectMoves.emplace_back(blade);
  pinwheel->SetPinwheelEffetCollider(true, true);

  BubbleModel bossModel = Model({Color::Red});
  bossModel.specialEffectTypes = {BubbleModel::SpecialEffectType::Boss};
  Bubble* boss = view->CreateBubbleAtCell(0, 0, bossModel);
  boss->collider()->gameObject()->SetTag("BossObstacle");
  engine::GameObject* other = world.CreateObject("Other");
  other->SetTag("Untagged");
  auto* otherCollider = other->AddComponent<engine::CircleCollider2D>();

  blades[0]->OnTriggerEnter2D(otherCollider);
  EXPECT_FALSE(view->boss.bossHitFlag) << "other areas are ignored";
  blades[0]->OnTriggerEnter2D(boss->collider());
  // Calling the handler directly reaches the second blade whatever the state of its collider. The
  // single log entry below shows that the handler itself ignores the repeat.
  blades[1]->OnTriggerEnter2D(boss->collider());
  EXPECT_TRUE(view->boss.bossHitFlag);
  for (auto* blade : blades) EXPECT_FALSE(blade->effectCollider->enabled());
  const auto infos = logs.Texts(engine::LogLevel::Info);
  EXPECT_EQ(std::count(infos.begin(), infos.end(), "pinwheel boss"), 1);
}

}  // namespace
}  // namespace bubble::test
