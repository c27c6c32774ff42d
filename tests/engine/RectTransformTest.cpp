/*
 * Checks rectangle layout, canvas scaling and point conversion against numbers worked out by hand.
 * The layout tests start from a child under a 400 by 200 parent, change the fields of either one,
 * and read the result through rect() and the object's localPosition(). A change of parent and the
 * size of a canvas are read only after Canvas::ForceUpdateCanvases has run. Tests with a canvas
 * set the static screen size before that pass, since the canvas derives its scale from it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"

namespace engine {
namespace {

using testing::UiFixture;

class RectLayout : public ::testing::Test, public UiFixture {
 protected:
  RectLayout() {
    parent = world.CreateObject("parent")->AddComponent<RectTransform>();
    // The parent's pivot is its centre, so its edges lie at x = -200 and 200, y = -100 and 100;
    // the expected places in the tests are counted from there.
    parent->SetSizeDelta({400, 200});
    child = world.CreateObject("child", parent->gameObject())->AddComponent<RectTransform>();
  }
  RectTransform* parent;
  RectTransform* child;
};

struct LayoutCase {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
  engine::Rect expectedRect;  // local, relative to the pivot
  Vec2 expectedLocal;         // in the parent's space (the parent's pivot is its centre)
};

// A side is the anchors' span of the parent plus sizeDelta: the stretched case gives 400 - 20 =
// 380 by 200 - 10 = 190. The rectangle then starts at minus pivot times size, here (-190, -95).
// The place is the anchor point plus the anchored position: the upper-left corner (-200, 100) plus
// (10, -5) gives (-190, 95).
TEST_F(RectLayout, RectangleAndPlaceFollowFromAnchorsPivotAndSizeDelta) {
  const LayoutCase cases[] = {
      {"point anchor at the centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20}},
      {"stretched with a margin", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -10}, {-190, -95, 380, 190}, {0, 0}},
      {"upper-left corner, pivot upper-left", {0, 1}, {0, 1}, {0, 1}, {10, -5}, {60, 30}, {0, -30, 60, 30}, {-190, 95}},
      {"bottom strip", {0, 0}, {1, 0}, {.5f, 0}, {0, 8}, {0, 40}, {-200, 0, 400, 40}, {0, -92}},
  };
  for (const auto& c : cases) {
    child->SetAnchors(c.anchorMin, c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchored);
    EXPECT_EQ(child->rect(), c.expectedRect) << c.what;
    EXPECT_EQ(child->gameObject()->localPosition(), c.expectedLocal) << c.what;
  }
}

TEST_F(RectLayout, OffsetsEdgesAndSizeSettersAgree) {
  child->SetAnchors({0, 0}, {1, 1});
  child->SetOffsetMin({10, 20});
  child->SetOffsetMax({-30, -40});
  EXPECT_EQ(child->rect().width, 400 - 10 - 30);
  EXPECT_EQ(child->rect().height, 200 - 20 - 40);
  EXPECT_EQ(child->offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(child->offsetMax(), (Vec2{-30, -40}));
  // The bottom offset is how a layer rises above an advert banner.
  child->SetOffsetMin({0, 156});
  // Equal offsets on both edges shift the child without resizing it: the height stays 200 + 156 -
  // 156, and its centre rises by 156.
  child->SetOffsetMax({0, 156});
  EXPECT_EQ(child->rect().height, 200.f);
  EXPECT_EQ(child->gameObject()->localPosition(), (Vec2{0, 156}));

  child->SetAnchors({.5f, .5f}, {.5f, .5f});
  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 1740);
  EXPECT_EQ(child->rect().width, 1740.f);
  child->SetPivot({0, 1});
  // The pivot was put on the top edge first, so the local y is that edge itself: the parent's top
  // at 100 less the inset of 10.
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
  EXPECT_EQ(child->rect().height, 50.f);
  EXPECT_FLOAT_EQ(child->gameObject()->localPosition().y, 100.f - 10.f);
}

TEST_F(RectLayout, ParentResizeReachesStretchedChildrenAndRaisesSizeChangedOnce) {
  child->SetAnchors({0, 0}, {1, 1});
  child->SetSizeDelta({});
  int changes = 0;
  child->dimensionsChanged().AddListener([&] { ++changes; });
  parent->SetSizeDelta({600, 200});
  EXPECT_EQ(child->rect().width, 600.f);
  EXPECT_EQ(changes, 1);
  // Moving the parent leaves the child's size as it was; the explicit Apply shows that even a
  // fresh layout of the child raises no second event.
  parent->SetAnchoredPosition({5, 5});
  child->Apply();
  EXPECT_EQ(changes, 1) << "moving without resizing is not a size change";
}

TEST_F(RectLayout, DirectMovesOfTheObjectBecomeTheAnchoredPosition) {
  child->SetAnchoredPosition({10, 10});
  child->gameObject()->SetLocalPosition({40, -15});  // a tween moving the object itself
  EXPECT_EQ(child->anchoredPosition(), (Vec2{40, -15}));
  // The child's anchors sit at the parent's centre, which a resize does not shift, so a kept move
  // must show the same local position as before.
  parent->SetSizeDelta({500, 300});  // recomputes the child: the move is kept
  EXPECT_EQ(child->gameObject()->localPosition(), (Vec2{40, -15}));
}

TEST_F(RectLayout, ARectangleSetBeforeItWakesKeepsItsAnchoredPlace) {
  // A template's fields are read while its tree is inactive; waking must not take the place as
  // if it were measured from the parent's centre.
  GameObject* sleeping = world.CreateObject("sleeping", parent->gameObject());
  // Inactive before the component is added, so that the anchors and position are set on a
  // rectangle that has not woken yet.
  sleeping->SetActive(false);
  auto* rect = sleeping->AddComponent<RectTransform>();
  rect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
  rect->SetAnchoredPosition({-30, 70});
  sleeping->SetActive(true);
  EXPECT_EQ(rect->anchoredPosition(), Vec2(-30, 70));
  EXPECT_EQ(sleeping->localPosition(), Vec2(-30, -30)) << "70 above the parent's bottom edge";
}

TEST_F(RectLayout, ParentChangeIsPickedUpByTheLayoutPass) {
  auto* other = world.CreateObject("other")->AddComponent<RectTransform>();
  other->SetSizeDelta({1000, 1000});
  child->SetAnchors({0, 0}, {1, 1});
  child->SetSizeDelta({});
  child->gameObject()->SetParent(other->gameObject());
  Canvas::ForceUpdateCanvases(world);
  EXPECT_EQ(child->rect().width, 1000.f);
}

class PointConversion : public ::testing::TestWithParam<Canvas::RenderMode>, public UiFixture {};

// The screen is half the reference width, 540 / 1080, so each canvas unit covers half a pixel in
// both render modes.
TEST_P(PointConversion, ScreenAndLocalPointsRoundTripOnAHalfSizeScreen) {
  Screen::SetSize(540, 960);
  Canvas* canvas = UiFactory::CreateCanvas(world, "Canvas");
  canvas->SetRenderMode(GetParam());
  RectTransform* box = UiFactory::CreateRect(canvas->gameObject(), "Box", {200, 100});
  box->SetAnchoredPosition({100, 0});
  box->gameObject()->SetLocalRotation(90.f);
  Canvas::ForceUpdateCanvases(world);

  EXPECT_NEAR(canvas->gameObject()->GetComponent<RectTransform>()->rect().width, 1080.f, 1e-3f) << "the canvas keeps the reference width";
  EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-6f);
  Vec2 centre = box->ScreenCenter();
  EXPECT_NEAR(centre.x, 270.f + 50.f, 1e-3f) << "100 canvas units right of the centre at half scale";
  EXPECT_NEAR(centre.y, 480.f, 1e-3f);
  // Rotated by 90 degrees, the box is 50 pixels wide and 100 high on the screen.
  EXPECT_TRUE(box->ContainsScreenPoint(centre + Vec2{20, 45}));
  // The same offset with its axes swapped falls outside: 45 exceeds the turned box's half width of
  // 25, though it would fit the unturned one's 50.
  EXPECT_FALSE(box->ContainsScreenPoint(centre + Vec2{45, 20}));
  Vec2 local = box->ScreenToLocal({300, 500});
  Vec2 back = box->LocalToScreen(local);
  EXPECT_NEAR(back.x, 300.f, 1e-3f);
  EXPECT_NEAR(back.y, 500.f, 1e-3f);
  auto corners = box->GetWorldCorners();
  // Corner 0 is (-100, -50) from the box's centre; a quarter turn makes it (50, -100), and half
  // scale makes that (25, -50) pixels.
  Vec2 ll = canvas->CanvasWorldToScreen(corners[0]);
  EXPECT_NEAR(ll.x, centre.x + 25.f, 1e-3f) << "the lower-left corner turned to the lower right";
  EXPECT_NEAR(ll.y, centre.y - 50.f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Modes, PointConversion,
                         ::testing::Values(Canvas::RenderMode::ScreenSpaceOverlay, Canvas::RenderMode::ScreenSpaceCamera),
                         [](const auto& info) {
                           return info.param == Canvas::RenderMode::ScreenSpaceOverlay ? std::string("Overlay") : std::string("Camera");
                         });

// Match 0 holds the width at 1080, so 1536 x 2048 gives a height of 1080 * 2048 / 1536 = 1440.
// Match 1 holds the height at 1920, so 1440 x 1280 gives a width of 1920 * 1440 / 1280 = 2160.
TEST(CanvasFit, CanvasHeightFollowsTheScreenAspect) {
  World world;
  struct Case {
    int w, h;
    float match;
    Vec2 size;
  };
  for (Case c : {Case{1080, 1920, 0, {1080, 1920}}, Case{1080, 2340, 0, {1080, 2340}}, Case{1536, 2048, 0, {1080, 1440}},
                 Case{1440, 1280, 1, {2160, 1920}}}) {
    Screen::SetSize(c.w, c.h);
    Canvas* canvas = UiFactory::CreateCanvas(world, "Canvas");
    canvas->SetMatchWidthOrHeight(c.match);
    Canvas::ForceUpdateCanvases(world);
    engine::Rect r = canvas->gameObject()->GetComponent<RectTransform>()->rect();
    EXPECT_NEAR(r.width, c.size.x, 0.01f) << c.w << "x" << c.h;
    EXPECT_NEAR(r.height, c.size.y, 0.01f) << c.w << "x" << c.h;
  }
  // The screen size is static and outlives this test's world, so the default goes back for
  // whatever runs next.
  Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
}  // namespace engine
