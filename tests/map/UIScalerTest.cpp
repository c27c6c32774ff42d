// The homeland picture's zoom and pan: the limits at each scale, pinch steps and their clamp,
// panels that block a drag or a pinch, a pinch refused while covered, the wheel, and the same
// limits in canvas units at another window size.

#include <gtest/gtest.h>

#include <memory>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Stage.h"
#include "engine/UiFactory.h"
#include "engine/World.h"
#include "map/homeland/UIScaler.h"

namespace bubble {
namespace {

using engine::Input;
using engine::Vec2;

// Feeds injected touches, wheel notches and fixed 1/60 s frames to one scaler and compares its
// scale and position with worked-out numbers. A test calls Build first, since the helpers read the
// stage and pointers it fills. Each gesture is injected and then stepped, so the scaler meets it
// in a frame; direct calls to SetScale and AdjustPosition set up a starting state. Touches are
// given in window pixels, positions in canvas units. Input and screen size are static state that
// outlives a test, so the fixture puts both back.
constexpr double kFrame = 1.0 / 60.0;

class UIScalerTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override {
    Input::Reset();
    stage.reset();
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }

  /// The picture (bottom-centred, 1080 x 1440) under a root canvas, with a panel over the left
  /// quarter of the screen that blocks drags and pinches, on a headless screen of a size.
  void Build(int width = engine::Screen::kDefaultWidth, int height = engine::Screen::kDefaultHeight) {
    engine::Stage::Options options;
    options.width = width;
    options.height = height;
    stage = std::make_unique<engine::Stage>(world, options);
    canvas = engine::UiFactory::CreateCanvas(world, "Canvas");
    engine::GameObject* picture = engine::UiFactory::CreateRect(canvas->gameObject(), "Picture", {})->gameObject();
    auto* rect = picture->GetComponent<engine::RectTransform>();
    // Anchored and pivoted at the bottom centre, the picture grows upward and equally to both
    // sides. That is why the sideways limits are symmetric and the lowest y depends on the scaled
    // height alone.
    rect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    rect->SetPivot({0.5f, 0.f});
    rect->SetSizeDelta({UIScaler::kPictureWidth, UIScaler::kPictureHeight});
    engine::Image* panel = engine::UiFactory::CreateImage(canvas->gameObject(), "Panel", {270.f, 1920.f});
    // Centred at -405 and 270 wide, the panel covers x from -540 to -270 of a 1080-unit canvas. A
    // touch at 0.1 of the width lands on it; one at 0.6 is clear of it, even with the fingers
    // spread 400 pixels.
    panel->rectTransform()->SetAnchoredPosition({-405.f, 0.f});
    scaler = picture->AddComponent<UIScaler>();
    // The range and the panel list are filled before the first Step, so the scaler's first frame
    // already runs with them.
    scaler->scaleRange = {1.f, 2.f};
    scaler->multiRaycasterParents = {panel->gameObject()};
    Step();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  Vec2 Position() const { return scaler->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition(); }
  /// Screen pixels from a fraction of the window.
  static Vec2 At(float fx, float fy) {
    return {fx * static_cast<float>(engine::Screen::width()), fy * static_cast<float>(engine::Screen::height())};
  }
  /// Two fingers go down `apart` pixels apart around a point, then spread to `to` pixels.
  void Pinch(Vec2 centre, float apart, float to) {
    Input::InjectPointerDown(centre - Vec2{apart / 2, 0}, 1);
    Input::InjectPointerDown(centre + Vec2{apart / 2, 0}, 2);
    // A frame has to see the starting distance before the fingers move, or there would be no
    // change to measure. Both fingers stay down afterwards: a test can go on moving them, and must
    // call Lift before the next Pinch.
    Step();
    Input::InjectPointerMove(centre - Vec2{to / 2, 0}, 1);
    Input::InjectPointerMove(centre + Vec2{to / 2, 0}, 2);
    Step();
  }
  void Lift() {
    Input::InjectPointerUp(Input::GetTouch(0).position, Input::GetTouch(0).fingerId);
    // The second finger is looked up at index 1 after the first one's release, so this relies on a
    // lifted touch keeping its place in the list until the next frame.
    if (Input::touchCount() > 1) Input::InjectPointerUp(Input::GetTouch(1).position, Input::GetTouch(1).fingerId);
    Step(2);
  }
  void Drag(Vec2 from, Vec2 by) {
    Input::InjectPointerDown(from, 0);
    Step();
    Input::InjectPointerMove(from + by, 0);
    Step();
    // Released where the last move ended, so the release itself adds no distance.
    Input::InjectPointerUp(from + by, 0);
    Step(2);
  }

  // Declared before the stage that is built on it, so the world is destroyed after it.
  engine::World world;
  std::unique_ptr<engine::Stage> stage;
  engine::Canvas* canvas = nullptr;
  UIScaler* scaler = nullptr;
};

TEST_F(UIScalerTest, ThePictureStartsAtItsHighestPlaceAndStaysInsideTheLimitsOfItsScale) {
  Build();
  EXPECT_EQ(Position(), (Vec2{0.f, 235.f}));
  struct Case {
    float scale;
    Vec2 offset;
    Vec2 expected;
  };
  // Offsets add to the current position and the sum is then limited. At scale 1, 235 - 1000 = -765
  // is held at 0; at 1.5 the scaled picture is 2160 high, so y may fall to 1920 - 2160 = -240.
  const Case cases[] = {
      {1.f, {500.f, 0.f}, {0.f, 235.f}},       // no room sideways at scale 1
      {1.5f, {500.f, 0.f}, {270.f, 235.f}},    // (1.5 - 1) * 1080 / 2
      {1.5f, {-1000.f, 0.f}, {-270.f, 235.f}},
      {1.f, {0.f, -1000.f}, {0.f, 0.f}},       // the picture fits: its bottom stays on screen
      {1.5f, {0.f, -1000.f}, {0.f, -240.f}},   // 1920 - 1440 * 1.5
      {2.f, {0.f, 1000.f}, {0.f, 235.f}},
  };
  for (const Case& c : cases) {
    // The scale goes first because the limits applied to the offset depend on it.
    scaler->SetScale(c.scale);
    scaler->AdjustPosition(c.offset);
    EXPECT_EQ(Position(), c.expected) << c.scale << " " << c.offset.x << "," << c.offset.y;
    scaler->AdjustPosition({-Position().x, 235.f});  // back to the start for the next case
  }
}

TEST_F(UIScalerTest, SpreadingTwoFingersFiftyUnitsRaisesTheScaleByAHalfWithinItsRange) {
  Build();
  Pinch(At(0.6f, 0.5f), 100.f, 150.f);
  EXPECT_FLOAT_EQ(scaler->scale(), 1.5f);
  // The fingers go from 150 to 400 pixels apart, which would add 2.5 to the scale of 1.5; the
  // range stops it at 2.
  Input::InjectPointerMove(At(0.6f, 0.5f) - Vec2{200.f, 0}, 1);
  Input::InjectPointerMove(At(0.6f, 0.5f) + Vec2{200.f, 0}, 2);
  Step();
  EXPECT_FLOAT_EQ(scaler->scale(), 2.f) << "clamped to the range";
  Lift();

  scaler->scaleRange = {1.f, 1.f};
  scaler->SetScale(1.f);
  Pinch(At(0.6f, 0.5f), 100.f, 150.f);
  EXPECT_FLOAT_EQ(scaler->scale(), 1.f) << "the default range does not zoom";
}

TEST_F(UIScalerTest, ZoomingOutPullsThePictureBackInsideInTheSameFrame) {
  Build();
  scaler->SetScale(2.f);
  scaler->AdjustPosition({1000.f, -2000.f});
  // The far corner at scale 2: (2 - 1) * 1080 / 2 = 540 and 1920 - 2880 = -960.
  EXPECT_EQ(Position(), (Vec2{540.f, -960.f}));
  // Closing by 100 units takes 1 off the scale. At scale 1 both limits for this corner are 0, so a
  // position still at (540, -960) would show that only the scale had changed.
  Pinch(At(0.6f, 0.5f), 300.f, 200.f);
  EXPECT_FLOAT_EQ(scaler->scale(), 1.f);
  EXPECT_EQ(Position(), (Vec2{0.f, 0.f}));
}

TEST_F(UIScalerTest, OneFingerDragsExceptOverAListedPanel) {
  Build();
  scaler->SetScale(2.f);
  Drag(At(0.6f, 0.5f), {-100.f, -50.f});
  // From (0, 235) the drag gives (-100, 185), well inside the limits of scale 2, so the finger's
  // movement shows unclamped.
  EXPECT_EQ(Position(), (Vec2{-100.f, 185.f}));
  Drag(At(0.1f, 0.5f), {50.f, 0.f});
  EXPECT_EQ(Position(), (Vec2{-100.f, 185.f})) << "the finger stayed over the panel";
  Pinch(At(0.1f, 0.5f), 100.f, 300.f);
  EXPECT_FLOAT_EQ(scaler->scale(), 2.f);
  Lift();
  // Scale 2 is the top of the range, where a spread changes nothing anyway; from 1 a pinch that
  // got through would show.
  scaler->SetScale(1.f);
  Pinch(At(0.1f, 0.5f), 100.f, 300.f);
  EXPECT_FLOAT_EQ(scaler->scale(), 1.f) << "a pinch over the panel does not zoom";
}

TEST_F(UIScalerTest, APinchThatACoveringDialogStoppedStaysStoppedUntilANewSecondTouch) {
  Build();
  scaler->SetScalable(false);
  Pinch(At(0.6f, 0.5f), 100.f, 150.f);
  EXPECT_FLOAT_EQ(scaler->scale(), 1.f);
  Lift();

  scaler->SetScalable(true);
  Pinch(At(0.6f, 0.5f), 100.f, 140.f);
  EXPECT_FLOAT_EQ(scaler->scale(), 1.4f);
  scaler->SetScalable(false);
  // Moves finger 2 while zooming is off, so a frame runs in which the gesture is refused. Finger 1
  // stays down until the end of the test.
  Input::InjectPointerMove(At(0.6f, 0.5f) + Vec2{100.f, 0}, 2);
  Step();
  scaler->SetScalable(true);
  Input::InjectPointerMove(At(0.6f, 0.5f) + Vec2{150.f, 0}, 2);
  Step();
  EXPECT_FLOAT_EQ(scaler->scale(), 1.4f) << "the covered gesture stays refused";
  Input::InjectPointerUp(At(0.6f, 0.5f) + Vec2{150.f, 0}, 2);
  Step();
  // Finger 1 still rests 70 pixels left of the centre, so the new pair starts 170 apart and ends
  // at 200: 30 units add 0.3 to 1.4.
  Input::InjectPointerDown(At(0.6f, 0.5f) + Vec2{100.f, 0}, 3);
  Step();
  Input::InjectPointerMove(At(0.6f, 0.5f) + Vec2{130.f, 0}, 3);
  Step();
  EXPECT_NEAR(scaler->scale(), 1.7f, 1e-4f) << "a new second touch zooms again";
}

TEST_F(UIScalerTest, TheMouseWheelZoomsOutsideThePanels) {
  Build();
  Input::InjectPointerMove(At(0.6f, 0.5f), Input::kMousePointer);
  Input::InjectScroll(2.f);
  Step();
  EXPECT_NEAR(scaler->scale(), 1.f + 2.f * UIScaler::kWheelScaleStep, 1e-5f);
  // The pointer moves before the notches are injected, because its place decides whether the wheel
  // counts.
  Input::InjectPointerMove(At(0.1f, 0.5f), Input::kMousePointer);
  Input::InjectScroll(2.f);
  Step();
  EXPECT_NEAR(scaler->scale(), 1.f + 2.f * UIScaler::kWheelScaleStep, 1e-5f);
  scaler->SetScalable(false);
  Input::InjectPointerMove(At(0.6f, 0.5f), Input::kMousePointer);
  // Turned the other way, since the scale is above 1 and has room to shrink; an unchanged value
  // therefore means the wheel was refused.
  Input::InjectScroll(-2.f);
  Step();
  EXPECT_NEAR(scaler->scale(), 1.f + 2.f * UIScaler::kWheelScaleStep, 1e-5f);
}

TEST_F(UIScalerTest, AtHalfTheWindowSizeTouchesCountInCanvasUnitsAndTheLimitsHold) {
  Build(540, 960);
  scaler->SetScale(1.5f);
  // One pixel is two units here, so the drag asks for -1000 units and stops at the limit of scale
  // 1.5.
  Drag(At(0.6f, 0.5f), {-500.f, 0.f});
  EXPECT_EQ(Position().x, -270.f) << "the same limit in canvas units";
  scaler->AdjustPosition({0.f, -5000.f});
  EXPECT_EQ(Position().y, -240.f) << "the canvas is 1920 units high at any window size";
  scaler->SetScale(1.f);
  // A zero offset asks for no movement, only for the limits of scale 1. That leaves y at 0, from
  // which the next drag is measured.
  scaler->AdjustPosition({});
  Drag(At(0.6f, 0.5f), {0.f, 10.f});
  EXPECT_EQ(Position().y, 20.f) << "10 pixels are 20 units";
  Pinch(At(0.6f, 0.5f), 50.f, 75.f);
  EXPECT_FLOAT_EQ(scaler->scale(), 1.5f) << "25 pixels are 50 units";
}

}  // namespace
}  // namespace bubble
