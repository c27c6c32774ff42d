// The kinds that act on the round events: the eye that opens and closes, the colour change, the
// counter that turns into a diamond, the sentry that shoots down shots of its colour; the round's
// budget of their sounds, and the board's lists filtered by obstacle priority.

#include <gtest/gtest.h>

#include "board/Bubble.h"
#include "board/BubbleMovement.h"
#include "board/GameView.h"
#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "obstacles/BubbleObstacle.h"
#include "obstacles/CounterObstacle.h"
#include "obstacles/DiamondObstacle.h"
#include "obstacles/EyeObstacle.h"
#include "obstacles/SentryObstacle.h"
#include "tests/fixtures/FlightFixture.h"
#include "tests/fixtures/LogCapture.h"

namespace bubble::test {
namespace {

using Kind = BubbleModel::SpecialEffectType;
// At 60 frames a second 0.5 s are 30 frames, and one more makes 31.
constexpr int kRecolourFrames = 31;  // the colour change's 0.5 s and a frame

// Drives obstacles through the dispatcher's events instead of hits: a test places its kinds, steps
// a frame so that they listen, then calls RoundEnd as often as it needs and reads the models and
// components. The fixed random seed makes the colour draws repeatable, and the sound budgets are
// filled once here for the first round.
class RoundKindsTest : public FlightFixture {
 protected:
  RoundKindsTest() {
    engine::Random::Shared().Seed(11);
    view->InitSoundClampCount();
  }
  Bubble* PlaceKind(int row, int col, Kind kind, BubbleModel m) {
    // Overwrites whatever kinds the model had, so callers set only the other fields, such as
    // eyeState or counterNum.
    m.specialEffectTypes = {kind};
    Bubble* b = view->CreateBubbleAtCell(row, col, m);
    return b;
  }
  // A colour-change or sentry model laid out from its cell record, as a level loads it.
  static BubbleModel Cycling(Kind kind, std::vector<Color> changeColors, std::vector<int> colorOrder = {}) {
    BubbleModel record = Model({Color::Random});
    record.specialEffectTypes = {kind};
    record.changeColors = std::move(changeColors);
    record.colorOrder = std::move(colorOrder);
    // Instantiate turns the record into the model a bubble starts with, its first colour already
    // chosen: the pool red and green with the order 0, 1, 2 starts green.
    return *record.Instantiate();
  }
  template <class T>
  static T* Find(const Bubble* b) {
    T* found = nullptr;
    b->ForEachObstacle([&found](BubbleObstacle& o) {
      // Keeps the first match. The result is null when no obstacle has this type, which the
      // counter test uses to show that the counter has left.
      if (!found) found = dynamic_cast<T*>(&o);
    });
    return found;
  }
  // A round end as the play flow posts it, with the next round's sound budgets.
  void RoundEnd() {
    EventDispatcher::TriggerEvent(EventDef::EVENT_ROUND_END);
    StepFrames(kRecolourFrames);
    // Refilled only after the frames have run, so a sound played during the change still counts
    // against the round that ended.
    view->InitSoundClampCount();
  }
};

// The shot stays in its cell throughout, so the same search on the same board changes its answer
// only through the eye's state.
TEST_F(RoundKindsTest, AnEyeLoadedClosedOpensAtTheFirstRoundEndAndIsMatchedInTheNext) {
  BubbleModel closed = Model({Color::Red});
  closed.eyeState = EyeObstacle::kClosed;
  Bubble* eyeBubble = PlaceKind(0, 5, Kind::Eye, closed);
  auto* eye = Find<EyeObstacle>(eyeBubble);
  ASSERT_NE(eye, nullptr);
  Place(0, 6, {Color::Red});
  StepFrames(1);  // the eye starts listening
  Bubble* shot = MakeShot({Color::Red}, view->GetCellCenterWorldPosition(1, 5));
  view->SetBubbleAtCell(1, 5, shot, true, true);
  EXPECT_TRUE(view->FindNewColorMatchedBubbles(shot, 1, 5)->empty()) << "closed: no group of three";

  RoundEnd();
  EXPECT_EQ(eye->count, EyeObstacle::kOpen);
  // Both reds touch the shot directly, so the matches fill a single ring.
  EXPECT_EQ(view->FindNewColorMatchedBubbles(shot, 1, 5)->size(), 1u) << "open: the three match";
  RoundEnd();
  EXPECT_EQ(eye->count, EyeObstacle::kClosed) << "and it closes again";
}

// Three eyes and two colour changes act in each round; each capped sound is heard once a round,
// and a name without a budget never plays.
TEST_F(RoundKindsTest, CappedSoundsPlayOncePerRoundHoweverManyObstaclesAct) {
  // Three eyes act at each round end but share one budget, so the count goes from 1 to 2 over two
  // rounds, not from 3 to 6.
  for (int col : {2, 4, 6}) PlaceKind(0, col, Kind::Eye, Model({Color::Red}));
  for (int col : {8, 9})
    PlaceKind(0, col, Kind::ColorChange, Cycling(Kind::ColorChange, {Color::Red, Color::Blue, Color::Green}));
  StepFrames(1);
  RoundEnd();
  EXPECT_EQ(Plays("Obstacle/binary_stone"), 1);
  EXPECT_EQ(Plays("Obstacle/colorchange"), 1);
  RoundEnd();
  EXPECT_EQ(Plays("Obstacle/binary_stone"), 2);
  EXPECT_EQ(Plays("Obstacle/colorchange"), 2);
  view->PlayClampSound("cloud");
  EXPECT_EQ(Plays("Obstacle/cloud"), 0);
}

TEST_F(RoundKindsTest, APriorityFilterLeavesTheCagedAnimalsOutOfTheListAndTheBoardAlone) {
  Bubble* plain = Place(0, 3, {Color::Red});
  Bubble* caged = PlaceKind(0, 4, Kind::Animal, Model({Color::Blue}));
  Bubble* eye = PlaceKind(0, 5, Kind::Eye, Model({Color::Red}));
  std::vector<Bubble*> list{plain, caged, eye};
  // Edits only the vector passed in: the animal drops out, the others keep their order, and no
  // cell is cleared.
  view->RemoveBubbleWithPriority(list, BubbleObstacle::kAnimalPriority);
  EXPECT_EQ(list, (std::vector<Bubble*>{plain, eye}));
  EXPECT_EQ(view->GetBubbleAtCell(0, 4), caged) << "the board keeps it";
}

// An entry of the order list stands for a colour by its index plus one and holds that colour's
// position. In 0, 1, 2 the second entry puts colour 2 first and the third puts colour 3 second.
TEST_F(RoundKindsTest, AColourChangeNeverRepeatsAColourWithoutAnOrderAndFollowsItsOrderWithOne) {
  Bubble* free = PlaceKind(0, 3, Kind::ColorChange,
                           Cycling(Kind::ColorChange, {Color::Red, Color::Blue, Color::Green, Color::Yellow}));
  // Green first (colour 2 at position 1), then red (colour 3 at position 2).
  Bubble* cycle =
      PlaceKind(0, 7, Kind::ColorChange, Cycling(Kind::ColorChange, {Color::Red, Color::Green}, {0, 1, 2}));
  ASSERT_EQ(cycle->bubbleModel().colors, std::vector<Color>{Color::Green});
  StepFrames(1);

  std::vector<Color> cycleSeen;
  // Starts from the colour before the first round end, so the first change is checked as well.
  Color last = free->bubbleModel().colors.at(0);
  for (int round = 0; round < 12; ++round) {
    RoundEnd();
    const Color now = free->bubbleModel().colors.at(0);
    EXPECT_NE(now, last) << "round " << round;
    last = now;
    cycleSeen.push_back(cycle->bubbleModel().colors.at(0));
  }
  // The cycle starts green, so the first round end brings red, the second wraps back to green, and
  // so on.
  const std::vector<Color> expected{Color::Red, Color::Green, Color::Red, Color::Green};
  EXPECT_EQ(std::vector<Color>(cycleSeen.begin(), cycleSeen.begin() + 4), expected) << "two positions, wrapping";
}

// With blue as the whole pool there is no different colour to change to, so the rule against
// repeats gives way and an error is logged.
TEST_F(RoundKindsTest, ASingleColourPoolKeepsItsColourAndSaysSo) {
  LogCapture logs;
  Bubble* b = PlaceKind(0, 5, Kind::ColorChange, Cycling(Kind::ColorChange, {Color::Blue}));
  StepFrames(1);
  RoundEnd();
  EXPECT_EQ(b->bubbleModel().colors, std::vector<Color>{Color::Blue});
  EXPECT_GE(logs.Count(engine::LogLevel::Error), 1);
}

// Traced for the visible counter: the first round end takes 3 to 2, the second 2 to 1, and the
// third turns it into a diamond. The hidden one keeps 3 until a scroll ends with it in view, then
// drops to 2 at the next round end.
TEST_F(RoundKindsTest, ACounterInViewCountsDownToADiamondAndOneAboveTheViewWaits) {
  BubbleModel three = Model({Color::Red});
  three.counterNum = 3;
  engine::Handle<Bubble> seen(PlaceKind(0, 3, Kind::Counter, three));
  engine::Handle<Bubble> hidden(PlaceKind(0, 7, Kind::Counter, three));
  auto* seenCounter = Find<CounterObstacle>(seen.get());
  auto* hiddenCounter = Find<CounterObstacle>(hidden.get());
  ASSERT_TRUE(seenCounter && hiddenCounter);
  StepFrames(1);
  // The opening scroll ends with only the first in view: the second sits above the viewport.
  hidden->gameObject()->SetPosition(hidden->gameObject()->position() + engine::Vec2{0.f, 5.f});
  // Whether a counter starts is decided when this event arrives, so the second bubble has to be
  // moved out of view beforehand.
  EventDispatcher::TriggerEvent(EventDef::EVENT_SET_BOARD_END);
  EXPECT_TRUE(seenCounter->counterStart);
  EXPECT_FALSE(hiddenCounter->counterStart);

  RoundEnd();
  RoundEnd();
  EXPECT_EQ(seenCounter->totalNum, 1);
  // The count itself is the index into nums, so at 1 the digit object nums[1] must be the active
  // one.
  EXPECT_TRUE(seenCounter->nums[1]->activeSelf()) << "the digit shown follows the count";
  EXPECT_FALSE(seen->bubbleModel().HasObstacle(Kind::Diamond));
  EXPECT_EQ(hiddenCounter->totalNum, 3) << "not started";
  RoundEnd();
  StepFrames(1);
  EXPECT_TRUE(seen->bubbleModel().HasObstacle(Kind::Diamond)) << "after the third round end";
  // The bubble turns into a diamond in place: the same bubble loses its colours along with the
  // counter.
  EXPECT_TRUE(seen->bubbleModel().colors.empty());
  EXPECT_NE(Find<DiamondObstacle>(seen.get()), nullptr);
  EXPECT_EQ(Find<CounterObstacle>(seen.get()), nullptr) << "the counter is gone";
  EXPECT_TRUE(seen->IsShielded(MakeShot({}, kLauncher, SuperPower::Bomb))) << "a diamond shields every hit";

  hidden->gameObject()->SetPosition(view->GetCellCenterWorldPosition(0, 7));
  EventDispatcher::TriggerEvent(EventDef::EVENT_SET_BOARD_END);
  EXPECT_TRUE(hiddenCounter->counterStart) << "a scroll that ends with it in view starts it";
  RoundEnd();
  EXPECT_EQ(hiddenCounter->totalNum, 2);
}

// Each shot starts at the sentry's own x, well below it, and flies straight up, so its path leads
// to the sentry and the outcome depends on colour and power alone.
class SentryTest : public RoundKindsTest {
 protected:
  // A red sentry in the middle of row 0, right above the launcher's straight-up path.
  Bubble* PlaceSentry() {
    // Red (colour 3 at position 1), then green (colour 2 at position 2).
    Bubble* b = PlaceKind(0, 5, Kind::Sentry, Cycling(Kind::Sentry, {Color::Red, Color::Green}, {0, 2, 1}));
    // The frame comes before the event, so that the sentry is already listening when the game
    // start is posted.
    StepFrames(1);
    EventDispatcher::TriggerEvent(EventDef::EVENT_GAME_START);
    return b;
  }
  engine::Vec2 Above(int row, int col) const { return view->GetCellCenterWorldPosition(row, col); }
};

TEST_F(SentryTest, AShotWhoseColoursIncludeTheSentrysIsShotDownAndTheSentryChangesColour) {
  LogCapture logs;
  Bubble* sentry = PlaceSentry();
  ASSERT_EQ(sentry->bubbleModel().sentryColor, Color::Red);
  // A two-colour shot shows that one shared colour is enough: blue does not match the red sentry,
  // red does. The handle is needed because the shot is destroyed in flight.
  engine::Handle<Bubble> shot(MakeShot({Color::Blue, Color::Red}, {Above(0, 5).x, -7.f}));
  Movement(shot.get())->ShootBubble({0.f, 1.f});
  ASSERT_NE(FramesUntilStop(), -1) << "the round's shot ends";
  StepFrames(1);
  EXPECT_TRUE(Gone(shot)) << "shot down";
  // A shot that had landed under the sentry would have made row 1 the last busy row.
  EXPECT_EQ(view->lastBusyRow(), 0) << "it took no cell";
  EXPECT_EQ(sentry->bubbleModel().sentryColor, Color::Green) << "the next colour of its order";
  const auto info = logs.Texts(engine::LogLevel::Info);
  EXPECT_NE(std::find(info.begin(), info.end(), "CheckedTarget"), info.end());
  auto* watch = Find<SentryObstacle>(sentry);
  ASSERT_NE(watch, nullptr);
  StepFrames(30);
  EXPECT_FALSE(watch->bullet->activeSelf()) << "the bullet's animation put it away";
}

TEST_F(SentryTest, ABombAndAShotOfAnotherColourFlyThrough) {
  for (SuperPower power : {SuperPower::Bomb, SuperPower::None}) {
    SCOPED_TRACE(static_cast<int>(power));
    // A fresh capture for each pass, so the check that no target was logged covers this shot
    // alone.
    LogCapture logs;
    view->ClearBubbles();
    // Both passes share one board, so the stop left by the first shot must be cleared before the
    // second is fired.
    view->round.stopFlag = false;
    PlaceSentry();
    // The bomb carries no colours and the other shot only blue, so neither shares the sentry's
    // red.
    Bubble* shot = power == SuperPower::Bomb ? MakeShot({}, {Above(0, 5).x, -7.f}, SuperPower::Bomb)
                                             : MakeShot({Color::Blue}, {Above(0, 5).x, -7.f});
    Movement(shot)->ShootBubble({0.f, 1.f});
    ASSERT_NE(FramesUntilStop(), -1);
    const auto info = logs.Texts(engine::LogLevel::Info);
    EXPECT_EQ(std::find(info.begin(), info.end(), "CheckedTarget"), info.end());
    // Two seconds for what the landing set off to run out before the next pass clears the board.
    StepFrames(120);
  }
}

}  // namespace
}  // namespace bubble::test
