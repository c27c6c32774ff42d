/*
 * Drives a vertical scroll view by code, by pointer drag and by wheel, and checks where its
 * content ends up. The fixture hangs 2000 units of content in a 600 unit view, so the content's
 * anchored y runs from 0 at the top to 1400 at the bottom, while the normalised position runs from
 * 1 down to 0. Injected input and velocities take effect only when frames are stepped, so each
 * test steps before it reads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/Button.h"
#include "engine/EventHandlers.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/ScrollRect.h"

namespace engine {
namespace {

using testing::UiFixture;

/// Stands for a carousel that listens to the scroll view's drag on the same object.
struct DragListener : Component, IBeginDragHandler, IEndDragHandler {
  int begins = 0, ends = 0;
  void OnBeginDrag(PointerEventData&) override { ++begins; }
  void OnEndDrag(PointerEventData&) override { ++ends; }
};

class Scroll : public ::testing::Test, public UiFixture {
 protected:
  Scroll() {
    Canvas* canvas = UiFactory::CreateCanvas(world, "Canvas");
    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);  // canvas units are pixels here
    Image* view = UiFactory::CreateImage(canvas->gameObject(), "View", {400, 600});
    view->gameObject()->AddComponent<Mask>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    content = UiFactory::CreateRect(view->gameObject(), "Content", {400, 2000});
    // Anchors and pivot are both on the top edge, so an anchored y of 0 means the tops meet, and y
    // grows as the view travels down the content.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1.f});
    content->SetSizeDelta({0, 2000});
    content->SetAnchoredPosition({});
    scroll->SetContent(content);
    scroll->onValueChanged().AddListener([this](Vec2 p) { values.push_back(p.y); });
    // Lets the first frame lay out and settle the view before a test begins.
    StepFrames(1);
  }
  float ContentY() { return content->anchoredPosition().y; }
  ScrollRect* scroll;
  RectTransform* content;
  std::vector<float> values;
};

TEST_F(Scroll, CodeSetVelocityGlidesAndDecaysByTheDecelerationRate) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f) << "the content's top edge shows";
  scroll->SetVelocity({0, 1000});
  StepFrames(60);
  // After one second the velocity is 1000 x 0.135; the distance is the integral of the decay.
  EXPECT_NEAR(scroll->velocity().y, 135.f, 2.f);
  // The velocity is 1000 * 0.135^t; its integral over one second is 865 / 2.0 or about 432 units,
  // well short of the edge at 1400, so no edge slows the glide.
  float expected = 1000.f * (1.f - 0.135f) / -std::log(0.135f);
  EXPECT_NEAR(ContentY(), expected, expected * 0.03f);
  EXPECT_FALSE(values.empty());
  EXPECT_LT(values.back(), 1.f);
  StepFrames(600);
  EXPECT_EQ(scroll->velocity().y, 0.f) << "slow motion stops";
}

TEST_F(Scroll, ElasticContentSpringsBackAndClampedContentStopsAtTheEdge) {
  // The movement type has not been set yet, so this part runs on the view's default, which must be
  // the elastic one.
  content->SetAnchoredPosition({0, -300});  // pulled down past the top edge
  StepFrames(60);
  EXPECT_NEAR(ContentY(), 0.f, 0.5f);
  EXPECT_EQ(scroll->velocity().y, 0.f);

  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  // At this speed one frame alone would cover over 16000 units, so the content meets the edge in
  // the first step.
  scroll->SetVelocity({0, 1e6f});
  StepFrames(5);
  EXPECT_FLOAT_EQ(ContentY(), 1400.f) << "2000 of content in a 600 view";
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
}

// The scale is reversed against the content's y: 0.25 puts it at 0.75 * 1400 = 1050.
TEST_F(Scroll, NormalisedPositionRoundTrips) {
  for (float v : {0.f, 0.25f, 1.f}) {
    scroll->SetVerticalNormalizedPosition(v);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), v, 1e-4f);
    EXPECT_NEAR(ContentY(), (1.f - v) * 1400.f, 0.01f);
  }
}

TEST_F(Scroll, DragMovesTheContentRaisesEventsAndCancelsTheButtonUnderneath) {
  auto* listener = scroll->gameObject()->AddComponent<DragListener>();
  Button* item = UiFactory::CreateButton(content->gameObject(), "Item", {300, 100}, Color::White(), "item");
  auto* itemRect = item->gameObject()->GetComponent<RectTransform>();
  itemRect->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  itemRect->SetAnchoredPosition({0, -300});  // the middle of the view
  int clicks = 0;
  item->onClick().AddListener([&] { ++clicks; });
  StepFrames(1);
  Vec2 start = EventSystem::ScreenPointOf(*item->gameObject());
  Input::InjectPointerDown(start);
  // The press gets a frame of its own, so that the moves after it are seen as a drag from this
  // point.
  StepFrames(1);
  for (int i = 1; i <= 10; ++i) {
    Input::InjectPointerMove(start + Vec2{0, 20.f * static_cast<float>(i)});
    StepFrames(1);
  }
  EXPECT_TRUE(scroll->dragging());
  // The finger travels 200, but the first move of 20 only begins the drag, so the content follows
  // for the remaining 180.
  EXPECT_NEAR(ContentY(), 180.f, 0.01f) << "the content follows the finger from where the drag began";
  EXPECT_GT(scroll->velocity().y, 500.f);
  // Released where the last move left it, so the release adds no travel and what follows is
  // inertia alone.
  Input::InjectPointerUp(start + Vec2{0, 200});
  StepFrames(1);
  EXPECT_EQ(listener->begins, 1);
  EXPECT_EQ(listener->ends, 1);
  EXPECT_EQ(clicks, 0) << "a drag is not a tap";
  float released = ContentY();
  StepFrames(10);
  EXPECT_GT(ContentY(), released) << "inertia after release";
  EXPECT_GE(values.size(), 10u);
}

TEST_F(Scroll, TheWheelOverTheViewOrAnItemInItMovesTheContentAndStopsAtTheEdges) {
  // A button inside the view takes the pointer, the wheel reaches the scroll view above it.
  Button* item = UiFactory::CreateButton(content->gameObject(), "Item", {300, 100}, Color::White(), "item");
  auto* itemRect = item->gameObject()->GetComponent<RectTransform>();
  itemRect->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  itemRect->SetAnchoredPosition({0, -300});
  scroll->SetScrollSensitivity(100.f);
  // Sets the content gliding first, so that the wheel has a motion to stop.
  scroll->SetVelocity({0, 400});
  StepFrames(1);
  const Vec2 over = EventSystem::ScreenPointOf(*item->gameObject());
  const float before = ContentY();

  Input::InjectScroll(over, {0, -3});  // toward the user: the view travels down the content
  StepFrames(1);
  // Three notches at a sensitivity of 100 give 300 units, with nothing added by the glide in that
  // frame.
  EXPECT_NEAR(ContentY(), before + 300.f, 0.01f);
  EXPECT_EQ(scroll->velocity().y, 0.f) << "a wheel turn stops the glide";
  EXPECT_EQ(Input::mouseScrollDelta(), -3.f);
  StepFrames(1);
  EXPECT_EQ(Input::mouseScrollDelta(), 0.f) << "shown for one frame";

  // Fifty notches ask for 5000 units, far past either edge; the content must stop there at once,
  // without springing.
  Input::InjectScroll(over, {0, -50});
  StepFrames(1);
  EXPECT_FLOAT_EQ(ContentY(), 1400.f) << "stops at the bottom edge";
  Input::InjectScroll(over, {0, 50});
  StepFrames(1);
  EXPECT_FLOAT_EQ(ContentY(), 0.f) << "and at the top edge";

  Input::InjectScroll(Vec2{5000, 5000}, {0, -3});  // outside the view
  StepFrames(1);
  EXPECT_FLOAT_EQ(ContentY(), 0.f);
}

TEST_F(Scroll, ValueChangedFollowsMovesByCodeOnce) {
  // The set-up may already have reported a value, and only later ones count.
  values.clear();
  StepFrames(2);
  EXPECT_TRUE(values.empty()) << "nothing moved";
  // 700 of 1400 is halfway. The second step must add no further event, since the position no
  // longer changes.
  content->SetAnchoredPosition({0, 700});
  StepFrames(2);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_NEAR(values[0], 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
