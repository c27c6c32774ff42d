/*
 * Checks where the board comes to rest and how it travels there. A test fills rows, sets the start
 * position and asks for an adjustment, then RunMove steps frames until the board stands still. The
 * board-end event is counted along the way, which tells a finished move from one that never began.
 * The camera tests at the end use no board: they make their own worlds and change the shared
 * screen size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/CameraAdjust.h"
#include "board/GameViewHelper.h"
#include "core/common/EventDef.h"
#include "core/common/GameData.h"
#include "engine/Screen.h"
#include "engine/SortingGroup.h"
#include "engine/Tween.h"
#include "tests/fixtures/BoardFixture.h"

namespace bubble::test {
namespace {

class BoardMovementTest : public BoardFixture {
 protected:
  BoardMovementTest() {
    // Added after the base constructor has reset the dispatcher, so it stays registered. The base
    // destructor's reset drops it along with the captured this.
    EventDispatcher::AddEventListener(EventDef::EVENT_SET_BOARD_END, [this] { ++boardEnds; });
    GameData::Instance().christmasLevel = false;
  }
  BoardMovement& board() { return *view->board(); }
  float BoardY() { return board().gameObject()->position().y; }
  float LauncherY() { return view->emitter()->gameObject()->position().y; }
  float LowestRowY() { return view->GetCellCenterWorldPosition(view->lastBusyRow(), 0).y; }
  /// Steps until the move ends; returns the frames it took (-1 when it never did).
  int RunMove(int maxFrames = 2000) {
    // The check follows the step, so the result is 1 even if no move was under way. Tests that
    // must prove a move also look at isMoving, the position or boardEnds.
    for (int f = 1; f <= maxFrames; ++f) {
      StepFrames(1);
      if (!board().isMoving()) return f;
    }
    return -1;
  }
  int boardEnds = 0;
};

TEST_F(BoardMovementTest, ALowBoardRisesUntilItsLowestRowIsDistanceAboveTheLauncher) {
  FillRows(0, 13, Color::Blue);  // tall enough that the top row passes viewportTop
  board().SetInitPosition(false, false);
  EXPECT_FLOAT_EQ(BoardY(), -9.6f);
  EXPECT_EQ(boardEnds, 0) << "an immediate start position posts nothing";

  const float target = board().TargetHeight();
  const float start = BoardY();
  constexpr float kRoundSpeed = 5.f;
  board().AdjustBoardPosition(kRoundSpeed, false, false);
  EXPECT_TRUE(board().isMoving());
  EXPECT_TRUE(engine::Tween::IsRunning(board().gameObject(), BoardMovement::kMoveName));

  const int frames = RunMove();
  ASSERT_GT(frames, 0);
  // Distance over speed gives seconds, and 60 frames make a second: 10 units at speed 5 would take
  // 120 frames. The two frames of tolerance cover the start and the end.
  const double expectedFrames = (target - start) / kRoundSpeed * 60.0;
  EXPECT_NEAR(frames, expectedFrames, 2.0) << "a linear move at 5 units per second";
  EXPECT_NEAR(LowestRowY() - LauncherY(), board().distance, 1e-3f);
  EXPECT_GT(BoardY(), view->viewportTop);
  EXPECT_EQ(boardEnds, 1);
}

TEST_F(BoardMovementTest, AFewRowsStopWithTheTopAtViewportTop) {
  // Two rows are too few for the lowest-row rule, which would put the top under viewportTop. The
  // higher of the two positions wins, here 8.2.
  FillRows(0, 1, Color::Red);
  board().SetInitPosition(false, false);
  board().AdjustBoardPosition(BoardMovement::kInitMoveSpeed, false, false);
  ASSERT_GT(RunMove(), 0);
  EXPECT_NEAR(BoardY(), 8.2f, 1e-4f);
  EXPECT_GT(LowestRowY() - LauncherY(), board().distance) << "the rows do not come all the way down";
  EXPECT_EQ(boardEnds, 1);
}

TEST_F(BoardMovementTest, AnEmptyBoardGoesToViewportTop) {
  board().SetInitPosition(false, false);
  board().AdjustBoardPosition(BoardMovement::kInitMoveSpeed, false, false);
  ASSERT_GT(RunMove(), 0);
  EXPECT_NEAR(BoardY(), view->viewportTop, 1e-4f);
}

TEST_F(BoardMovementTest, ABoardAlreadyAtItsTargetDoesNotMoveOrPost) {
  FillRows(0, 3, Color::Green);
  board().SetInitPosition(true, false);  // a boss start: already at viewportTop
  EXPECT_FLOAT_EQ(BoardY(), 8.2f);
  // Asks for the temporary group as well. With no distance to cover, neither the group nor the end
  // event may appear.
  board().AdjustBoardPosition(BoardMovement::kInitMoveSpeed, true, false);
  EXPECT_FALSE(board().isMoving());
  EXPECT_EQ(board().gameObject()->GetComponent<engine::SortingGroup>(), nullptr);
  StepFrames(5);
  EXPECT_EQ(boardEnds, 0);
}

TEST_F(BoardMovementTest, ASetUpMoveDrawsUnderATemporaryGroup) {
  FillRows(0, 12, Color::Yellow);
  board().SetInitPosition(false, false);
  board().AdjustBoardPosition(BoardMovement::kInitMoveSpeed, true, false);
  auto* group = board().gameObject()->GetComponent<engine::SortingGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->sortingOrder(), -1);
  ASSERT_GT(RunMove(), 0);
  // Removing a component takes effect at the end of a frame, so one more is stepped.
  StepFrames(1);
  EXPECT_EQ(board().gameObject()->GetComponent<engine::SortingGroup>(), nullptr);
  // A boss level never takes the group.
  FillRows(13, 15, Color::Yellow);
  // The three added rows raise the target again. Without them the board would already be there,
  // and the absent group would prove nothing.
  board().AdjustBoardPosition(BoardMovement::kInitMoveSpeed, true, true);
  EXPECT_TRUE(board().isMoving());
  EXPECT_EQ(board().gameObject()->GetComponent<engine::SortingGroup>(), nullptr);
}

TEST_F(BoardMovementTest, AnInitialMoveTravelsAtFifteen) {
  board().gameObject()->SetLocalPosition({board().gameObject()->localPosition().x, 3.f});
  // The second flag makes the board travel to its start position instead of being put there. From
  // 3 to -9.6 is 12.6 units, which at speed 15 takes 0.84 s or about 50 frames.
  board().SetInitPosition(false, true);
  const int frames = RunMove();
  EXPECT_NEAR(frames, (3.f + 9.6f) / 15.f * 60.0, 2.0);
  EXPECT_NEAR(BoardY(), -9.6f, 1e-4f);
  EXPECT_EQ(boardEnds, 1);
  board().SetInitPosition(false, true);  // already there
  EXPECT_FALSE(board().isMoving());
}

TEST_F(BoardMovementTest, ChristmasLevelsKeepTheLowestRowOneRowLower) {
  FillRows(0, 13, Color::Blue);
  GameData::Instance().christmasLevel = true;
  board().SetInitPosition(false, false);
  board().AdjustBoardPosition(BoardMovement::kInitMoveSpeed, false, false);
  ASSERT_GT(RunMove(), 0);
  // GameData is shared between tests, so the flag goes back as soon as the move is over.
  GameData::Instance().christmasLevel = false;
  const float rowDistance = GameViewHelper::GetRowDistance(view->bubbleRadius());
  EXPECT_NEAR(board().reindeerDistance, board().distance - rowDistance, 1e-5f);
  EXPECT_NEAR(LowestRowY() - LauncherY(), board().reindeerDistance, 1e-3f);
}

TEST(CameraAdjustTest, TallScreensGrowTheViewAndOthersKeepTheCamera) {
  // The fitted half height grows with height over width: 2340 / 1920 is about 1.219, and 9.59
  // times that gives 11.69.
  EXPECT_NEAR(CameraAdjust::FitHalfHeight(1080, 1920), 9.59f, 0.01f);
  EXPECT_NEAR(CameraAdjust::FitHalfHeight(1080, 2340), 11.69f, 0.01f);

  struct Case {
    int width, height;
    float expected;
  };
  for (const Case& c : {Case{1080, 1920, 9.6f}, Case{1080, 2340, 11.6906f}, Case{1440, 1920, 9.6f}}) {
    engine::World world;
    // The size is set before CameraAdjust is added, because the camera is checked without stepping
    // a frame. A fit below the camera's own size is ignored: 1080x1920 fits at 9.59, so 9.6 stays.
    engine::Screen::SetSize(c.width, c.height);
    engine::GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    cam->AddComponent<CameraAdjust>();
    EXPECT_NEAR(camera->orthographicSize(), c.expected, 1e-3f) << c.width << "x" << c.height;
  }
  // Screen size is static, so the default is put back for later tests.
  engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

TEST(CameraAdjustTest, AResizedScreenRefitsTheCameraAndBackGivesItsOwnSize) {
  engine::World world;
  engine::GameObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<engine::Camera>();
  // 9.7 differs from the 9.6 seen elsewhere and exceeds the 9.59 fit, so its return at the end
  // shows that this size was remembered through the growth to 11.69.
  camera->SetOrthographicSize(9.7f);  // the camera's own size
  cam->AddComponent<CameraAdjust>();
  world.Step(1.0 / 60.0);
  EXPECT_NEAR(camera->orthographicSize(), 9.7f, 1e-4f);
  engine::Screen::SetSize(1080, 2340);
  world.Step(1.0 / 60.0);
  EXPECT_NEAR(camera->orthographicSize(), 11.6906f, 1e-3f) << "taller: the view grows";
  engine::Screen::SetSize(1080, 1920);
  world.Step(1.0 / 60.0);
  EXPECT_NEAR(camera->orthographicSize(), 9.7f, 1e-4f) << "back: the camera's own size again";
}

}  // namespace
}  // namespace bubble::test
