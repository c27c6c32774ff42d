/*
 * Drives the carousel widget inside a real engine world and checks where its content comes to
 * rest. The fixture builds a canvas, a scroll view and four cells, and steps one frame before a
 * test starts. Tests then move the content directly, call the centring or drag methods, or inject
 * pointer input, and step frames for the widget to react. Results are read from the content's x,
 * the cells' scales and the count each cell keeps of its centre callbacks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/ScrollRect.h"
#include "engine/Stage.h"
#include "engine/UiFactory.h"
#include "engine/World.h"
#include "ui/widgets/OneCenterScrollView.h"
#include "tests/fixtures/FrameTime.h"

namespace bubble::test {
namespace {

struct CountingCell : engine::Component, OneCenterScrollView::IOneCenterScrollViewItem {
  int centred = 0;
  void OnScrollToCenter() override { ++centred; }
};

// Four cells 200 wide with 20 between them in a view 1080 wide: the content is 1740 wide, and
// cell i is centred when the content's anchored x is 330 - 220 i.
class CentredScroll : public ::testing::Test {
 protected:
  CentredScroll() {
    // The screen size is global to the process, so it is set here rather than taken as another
    // test left it.
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas(world, "Canvas");
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    engine::GameObject* view = engine::UiFactory::CreateImage(canvas->gameObject(), "View", {1080, 300})->gameObject();
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    content = engine::UiFactory::CreateRect(view, "Content", {100, 220});
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({200, 200});
    grid->SetSpacing({20, 0});
    // The side padding is (1080 - 200) / 2 = 440, just enough for the first and the last cell to
    // reach the middle of the view.
    grid->SetPadding({440, 440, 10, 10});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount, 1);
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* cell =
          engine::UiFactory::CreateImage(content->gameObject(), "Cell" + std::to_string(i), {200, 200})->gameObject();
      cells.push_back(cell->AddComponent<CountingCell>());
    }
    scroll->SetContent(content);
    // The carousel comes last, when the content and its cells are in place; the frame after it
    // runs before any test reads sizes or positions.
    carousel = view->AddComponent<OneCenterScrollView>();
    StepFrames(1);
  }
  void StepFrames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  float ContentX() const { return content->anchoredPosition().x; }
  float Scale(int i) const { return cells[static_cast<std::size_t>(i)]->gameObject()->localScale().x; }
  engine::RectTransform* CellRect(int i) const {
    return cells[static_cast<std::size_t>(i)]->gameObject()->GetComponent<engine::RectTransform>();
  }
  // Cell 0's middle lies 440 + 100 = 540 from the content's left edge, 330 short of the content's
  // own middle at 870; each further cell adds 200 + 20.
  static float CentredAt(int i) { return 330.f - 220.f * static_cast<float>(i); }
  /// The cell in the middle, or -1.
  int CentredCell() const {
    // Centred positions are 220 apart, so with a tolerance of 0.5 at most one cell can match.
    for (int i = 0; i < 4; ++i)
      if (std::fabs(ContentX() - CentredAt(i)) < 0.5f) return i;
    return -1;
  }

  // Declared before the stage, which is built on it and so must be destroyed first.
  engine::World world;
  engine::Stage stage{world};
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  OneCenterScrollView* carousel = nullptr;
  std::vector<CountingCell*> cells;
};

TEST_F(CentredScroll, TheContentIsSizedSoEveryCellCanReachTheMiddleAndCellsShrinkWithDistance) {
  EXPECT_FLOAT_EQ(carousel->padding, 880.f);
  EXPECT_FLOAT_EQ(carousel->contentWidth, 1740.f);
  EXPECT_FLOAT_EQ(content->sizeDelta().x, 1740.f);
  EXPECT_FLOAT_EQ(carousel->scaleDistance, 220.f);

  content->SetAnchoredPosition({CentredAt(0) - 110.f, 0});  // the middle halfway between cells 0 and 1
  StepFrames(1);
  // Both cells are 110 from the middle, half of scaleDistance, so they have lost half of the range
  // from 1 to 0.75. Cell 3 is 550 away and stays at the lower limit.
  EXPECT_FLOAT_EQ(Scale(0), 0.875f);
  EXPECT_FLOAT_EQ(Scale(1), 0.875f);
  EXPECT_FLOAT_EQ(Scale(3), 0.75f) << "one cell-and-spacing or more away";

  carousel->centerToFirst();
  EXPECT_FLOAT_EQ(ContentX(), CentredAt(0));
  StepFrames(3);
  EXPECT_FLOAT_EQ(Scale(0), 1.f);
  EXPECT_EQ(cells[0]->centred, 3) << "on every frame it stays in the middle";
  EXPECT_EQ(cells[1]->centred, 0);
  EXPECT_EQ(carousel->findBestItemRectTransform(), CellRect(0));
}

TEST_F(CentredScroll, CentringGlidesForAQuarterSecondAndTellsTheDelegate) {
  engine::RectTransform* finished = nullptr;
  carousel->onCenterToItemFinishDelegate = [&](engine::RectTransform* target) { finished = target; };
  carousel->CenterToItem(CellRect(2));
  StepFrames(8);
  // The content travels left towards -110, so an x above -109 means that it has not arrived.
  EXPECT_GT(ContentX(), CentredAt(2) + 1.f) << "still on its way";
  EXPECT_EQ(finished, nullptr);
  StepFrames(10);
  EXPECT_FLOAT_EQ(ContentX(), CentredAt(2));
  EXPECT_EQ(finished, CellRect(2));
  StepFrames(1);
  EXPECT_GT(cells[2]->centred, 0);
}

TEST_F(CentredScroll, AReleaseWithoutMovementCentresTheNearestCellAfterOneSecond) {
  content->SetAnchoredPosition({CentredAt(1) + 80.f, 0});  // cell 1 is 80 from the middle, cell 0 140
  StepFrames(1);
  // Begin and end come in the same frame with no pointer movement, so the release leaves no fling
  // and the snap has to come from the delayed check.
  engine::PointerEventData e;
  carousel->OnBeginDrag(e);
  carousel->OnEndDrag(e);
  StepFrames(55);
  EXPECT_FLOAT_EQ(ContentX(), CentredAt(1) + 80.f) << "nothing moves within the second";
  StepFrames(30);
  EXPECT_EQ(CentredCell(), 1);
  EXPECT_FALSE(carousel->moveAniBegin) << "the glide has ended";
}

TEST_F(CentredScroll, ADragThatBeginsDuringAGlideStopsItWhereItIs) {
  carousel->CenterToItem(CellRect(3));
  StepFrames(6);
  engine::PointerEventData e;
  carousel->OnBeginDrag(e);
  const float stopped = ContentX();
  StepFrames(30);
  // No OnEndDrag follows, so nothing may snap the content, and it rests between two cells.
  EXPECT_FLOAT_EQ(ContentX(), stopped);
  EXPECT_EQ(CentredCell(), -1);
}

TEST_F(CentredScroll, ANewDragCancelsTheCheckOfTheEarlierRelease) {
  content->SetAnchoredPosition({CentredAt(1) + 80.f, 0});
  StepFrames(1);
  engine::PointerEventData e;
  carousel->OnBeginDrag(e);
  carousel->OnEndDrag(e);
  StepFrames(30);
  carousel->OnBeginDrag(e);  // held from here on
  // 90 frames have now passed since the release, more than the 85 within which the test of a still
  // release sees its snap finished.
  StepFrames(60);
  EXPECT_FLOAT_EQ(ContentX(), CentredAt(1) + 80.f) << "no snap out of the player's hand";
}

TEST_F(CentredScroll, AFlingCoastsAndSnapsOnceItHasSlowedBelowTheThreshold) {
  engine::Vec2 start = engine::EventSystem::ScreenPointOf(*scroll->gameObject());
  engine::Input::InjectPointerDown(start);
  StepFrames(1);
  for (int i = 1; i <= 6; ++i) {
    // One move per frame, 30 further left each time, gives the scroll view a steady speed to carry
    // on with after the release.
    engine::Input::InjectPointerMove(start + engine::Vec2{-30.f * static_cast<float>(i), 0});
    StepFrames(1);
  }
  engine::Input::InjectPointerUp(start + engine::Vec2{-180.f, 0});
  StepFrames(1);
  EXPECT_TRUE(carousel->isEndDrag);
  EXPECT_TRUE(carousel->hasVelocityUp) << "faster than 300 units a second";
  // The limit of 300 frames ends the loop even if the content never settles; the checks below then
  // fail instead of the test hanging.
  for (int i = 0; i < 300 && (CentredCell() < 0 || carousel->moveAniBegin); ++i) StepFrames(1);
  EXPECT_GE(CentredCell(), 1) << "a leftward fling ends on a later cell";
  EXPECT_FALSE(carousel->hasVelocityUp);
  EXPECT_FLOAT_EQ(scroll->velocity().x, 0.f);
  const float settled = ContentX();
  StepFrames(60);
  EXPECT_FLOAT_EQ(ContentX(), settled) << "nothing drifts after the glide";
}

}  // namespace
}  // namespace bubble::test
