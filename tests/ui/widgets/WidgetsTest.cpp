/*
 * Checks the small interface widgets and the scene helpers one by one. Most tests build objects
 * under the canvas of the shared layer fixture, set the widget's public fields, then call it or
 * step frames and compare positions, sizes, texts or active flags. Several results are read
 * without a frame in between, which pins them as immediate effects of the call. The name and scale
 * helpers need no scene and are tested without the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "tests/fixtures/LayerFixture.h"
#include "ui/layers/SceneUtil.h"
#include "ui/widgets/AutoScale.h"
#include "ui/widgets/ImageSizeAdapter.h"
#include "ui/widgets/ScrollNumber.h"
#include "ui/widgets/SimpleSwitch.h"
#include "ui/widgets/SlideButton.h"
#include "ui/widgets/SpriteGroup.h"
#include "ui/widgets/TagData.h"
#include "ui/widgets/TextSizeAdapter.h"
#include "ui/widgets/UIDepth.h"

namespace bubble::test {
namespace {

class Widgets : public LayerFixture {
 protected:
  // The screen size outlives the test, so it is put back here, where it happens even after a
  // failed check.
  ~Widgets() override { engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }
};

TEST_F(Widgets, ScreenScalesKeepTallScreensAtFullSize) {
  struct Case {
    int w, h;
    float width, height;
  };
  // Each scale compares the screen's shape with 1080 x 1920 and is capped at 1: 1080 x 2340 gives
  // a height scale of 1920 / 2340, about 0.82, and 1536 x 2048 a width scale of 0.5625 / 0.75 =
  // 0.75.
  const Case cases[] = {{1080, 1920, 1.f, 1.f}, {1080, 2340, 1.f, 1920.f * 1080 / 2340 / 1080}, {1536, 2048, 0.75f, 1.f}};
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.w, c.h);
    EXPECT_FLOAT_EQ(AutoScale::GetWidthScale(), c.width) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(AutoScale::GetHeightScale(), c.height) << c.w << "x" << c.h;
  }
}

TEST_F(Widgets, TextSizeAdapterGrowsInWholeCells) {
  // 130 needs three cells of 64, hence 192, while an exact 128 gains no extra cell.
  EXPECT_FLOAT_EQ(TextSizeAdapter::fitToCell(130, 64), 192);
  EXPECT_FLOAT_EQ(TextSizeAdapter::fitToCell(128, 64), 128);
  EXPECT_FLOAT_EQ(TextSizeAdapter::fitToCell(130, 0.5f), 130);
  engine::Text* text = engine::UiFactory::CreateText(canvas->gameObject(), "Badge", "12", 40, {10, 10});
  auto* adapter = text->gameObject()->AddComponent<TextSizeAdapter>();
  adapter->m_CellWidth = 64;
  SceneUtil::SetText(text->gameObject(), "123456789");
  // Read without stepping a frame: setting the text must resize the rectangle at once. Only the
  // width is rounded up to cells; the height is the text's own.
  engine::Vec2 size = text->rectTransform()->sizeDelta();
  EXPECT_FLOAT_EQ(size.x, TextSizeAdapter::fitToCell(text->preferredWidth(), 64));
  EXPECT_EQ(static_cast<int>(size.x) % 64, 0);
  EXPECT_FLOAT_EQ(size.y, text->preferredHeight());
}

TEST_F(Widgets, ScrollNumberCountsToItsTargetAtItsRate) {
  engine::Text* text = engine::UiFactory::CreateText(canvas->gameObject(), "Score", "", 40, {300, 80});
  auto* counter = text->gameObject()->AddComponent<ScrollNumber>();
  counter->number = text;
  counter->animationTime = 2;
  counter->Init(100);
  EXPECT_EQ(text->text(), "100");
  counter->SetNumber(40);
  StepFrames(15);
  // The way from 100 to 40 takes 30 frames, so after 15 half of the 60 is gone. The tolerance
  // leaves room for rounding in the frame steps.
  EXPECT_NEAR(counter->curNumber, 70, 0.5);
  StepFrames(15);
  EXPECT_FLOAT_EQ(counter->curNumber, 40);
  EXPECT_EQ(text->text(), "40");
  // At the same pace five more frames would bring it to 30, so this catches a counter that runs
  // past its target.
  StepFrames(5);
  EXPECT_FLOAT_EQ(counter->curNumber, 40) << "stops there";
  counter->AddToNumber(10);
  StepFrames(40);
  EXPECT_EQ(text->text(), "50");
}

TEST_F(Widgets, SlideButtonCrossesInThreeFramesAndShowsTheFarLabel) {
  engine::GameObject* knob = engine::UiFactory::CreateImage(canvas->gameObject(), "Knob", {100, 100})->gameObject();
  engine::GameObject* on = world.CreateObject("OnLabel", canvas->gameObject());
  engine::GameObject* off = world.CreateObject("OffLabel", canvas->gameObject());
  auto* slide = knob->AddComponent<SlideButton>();
  slide->leftObject = on;
  slide->rightObject = off;
  // True puts the knob on the left, at -75, and hides the left label, so the label that shows is
  // the one the knob does not cover.
  slide->InitButtonPos(true);
  EXPECT_FLOAT_EQ(knob->localPosition().x, -75);
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
  slide->StartMove(false);
  EXPECT_TRUE(on->activeSelf());
  // The way from -75 to 75 is 150 long; checking after two frames and again after the third pins
  // the exact frame of arrival.
  StepFrames(2);
  EXPECT_TRUE(slide->move);
  StepFrames(1);
  EXPECT_FALSE(slide->move);
  EXPECT_FLOAT_EQ(knob->localPosition().x, 75);
}

TEST_F(Widgets, SpriteGroupTouchesTheImageOnlyOnAChange) {
  engine::Image* image = engine::UiFactory::CreateImage(canvas->gameObject(), "Btn", {100, 100});
  auto* group = image->gameObject()->AddComponent<SpriteGroup>();
  group->m_Sprites = {engine::Sprite::Load("UIRes/default"), engine::Sprite::Load("UIRes/default")};
  group->SetStateEnabled(true);
  // The group starts in the normal state, so asking for it again must not assign the first sprite;
  // the image still has none.
  EXPECT_EQ(image->sprite(), nullptr) << "already normal";
  group->SetStateEnabled(false);
  EXPECT_EQ(image->sprite(), group->m_Sprites[1]);
  EXPECT_EQ(group->State(), SpriteGroup::StateDisabled);
  image->gameObject()->AddComponent<engine::Button>();
  // Back to normal first, so that the disabled state checked below can only come from
  // SetButtonEnabled, which has to switch both the button and the group.
  group->SetStateEnabled(true);
  SceneUtil::SetButtonEnabled(image->gameObject(), false);
  EXPECT_FALSE(image->gameObject()->GetComponent<engine::Button>()->enabled());
  EXPECT_FALSE(group->StateEnabled());
}

TEST_F(Widgets, UIDepthGivesInterfaceObjectsACanvasAndShiftsRenderersWithTheLayer) {
  engine::GameObject* ui = world.CreateObject("Badge", canvas->gameObject());
  auto* uiDepth = ui->AddComponent<UIDepth>();
  uiDepth->isUI = true;
  uiDepth->order = 5;
  // The object has no canvas of its own until this call adds one, with the root's 100 plus its own
  // order of 5.
  UIDepth::ApplySortingOrderInViewTree(canvas->gameObject(), 100);
  ASSERT_NE(ui->GetComponent<engine::Canvas>(), nullptr);
  EXPECT_EQ(ui->GetComponent<engine::Canvas>()->sortingOrder(), 105);

  engine::GameObject* fx = world.CreateObject("Fx", canvas->gameObject());
  auto* sprite = world.CreateObject("Spark", fx)->AddComponent<engine::SpriteRenderer>();
  // Set before UIDepth is added, so that 5 is the order the renderer has relative to root 0.
  sprite->SetSortingOrder(5);
  fx->AddComponent<UIDepth>();  // first activation applies root 0
  EXPECT_EQ(sprite->sortingOrder(), 5);
  UIDepth::ApplySortingOrderInViewTree(fx, 100);
  EXPECT_EQ(sprite->sortingOrder(), 105);
  UIDepth::ApplySortingOrderInViewTree(fx, 100);
  EXPECT_EQ(sprite->sortingOrder(), 105) << "the same root twice changes nothing";
  // Renderers move by the difference from the root applied last: 105 + (200 - 100) = 205. Adding
  // the whole root each time would give 305.
  UIDepth::ApplySortingOrderInViewTree(fx, 200);
  EXPECT_EQ(sprite->sortingOrder(), 205);
}

TEST_F(Widgets, ImageSizeAdapterKeepsTheSpritesAspectWithoutFeedingItself) {
  engine::Image* image = engine::UiFactory::CreateImage(canvas->gameObject(), "Pic", {300, 10});
  image->SetSprite(engine::Sprite::Create(nullptr, engine::Rect{0, 0, 200, 100}, "wide"));
  auto* adapter = image->gameObject()->AddComponent<ImageSizeAdapter>();
  adapter->m_FillWidth = true;
  // The resize itself triggers the adapter, so the sprite and m_FillWidth must be set before it.
  // The sprite is 2:1, so a width of 400 gives a height of 200, and the adapter's own write must
  // not start another round.
  image->rectTransform()->SetSizeDelta({400, 10});
  EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta().y, 200);
  EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta().x, 400);
}

TEST_F(Widgets, SimpleSwitchShowsOneOfTwo) {
  auto* sw = canvas->gameObject()->AddComponent<SimpleSwitch>();
  sw->m_On = world.CreateObject("On", canvas->gameObject());
  sw->m_Off = world.CreateObject("Off", canvas->gameObject());
  // True shows m_Off and hides m_On, the reverse of what the field names suggest.
  sw->Switch(true);
  EXPECT_FALSE(sw->m_On->activeSelf());
  EXPECT_TRUE(sw->m_Off->activeSelf());
}

TEST(SceneUtilNames, OneTrailingCloneSuffixGoes) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Only a suffix at the very end is cut, and only once, so a doubled one keeps its first half.
  const Case cases[] = {{"Dialog(Clone)", "Dialog"},
                        {"Dialog(Clone)(Clone)", "Dialog(Clone)"},
                        {"(Clone)Dialog", "(Clone)Dialog"},
                        {"Dia(Clone)log", "Dia(Clone)log"},
                        {"Dialog", "Dialog"}};
  for (const Case& c : cases) EXPECT_EQ(SceneUtil::NameWithoutClone(c.in), c.out) << c.in;
}

TEST(SceneUtilScale, CanvasScaleFactorBlendsWidthAndHeight) {
  // Both ratios are 1.5 here, so the blend has no influence. In the next case they are 2 for the
  // width and 1 for the height, and a last argument of 0 takes the width alone.
  EXPECT_FLOAT_EQ(SceneUtil::CaculateCanvasScaleFactor({720, 1280}, {1080, 1920}), 1.5f);
  EXPECT_FLOAT_EQ(SceneUtil::CaculateCanvasScaleFactor({720, 1280}, {1440, 1280}, 0), 2.f);
}

TEST_F(Widgets, SearchesAndPathsWalkTheTreeDepthFirst) {
  engine::GameObject* map = world.CreateObject("Map", canvas->gameObject());
  engine::GameObject* a = world.CreateObject("A", map);
  engine::GameObject* deep = world.CreateObject("Button", a);
  deep->SetTag("Button");
  // This one is nearer to the root than the button under A but comes after A, so a breadth-first
  // search would return it first.
  engine::GameObject* later = world.CreateObject("Button", map);
  later->SetTag("Button");
  EXPECT_EQ(SceneUtil::FindChild(map, "Button"), deep);
  // The search includes the object it starts from, unlike FindRootCanvas below, which begins at
  // the parent.
  EXPECT_EQ(SceneUtil::FindChild(map, "Map"), map);
  EXPECT_EQ(SceneUtil::FindChild(map, "Nope"), nullptr);
  EXPECT_EQ(SceneUtil::GetPathInScene(deep), "/Canvas/Map/A/Button");
  EXPECT_EQ(SceneUtil::FindObjectsWithTag(map, "Button"), (std::vector<engine::GameObject*>{deep, later}));
  EXPECT_EQ(SceneUtil::FindRootCanvas(deep), canvas);
  EXPECT_EQ(SceneUtil::FindRootCanvas(canvas->gameObject()), nullptr) << "itself is not examined";
  // Has to run before TagData is added: reading a tag from an object without the component throws
  // instead of giving a default.
  EXPECT_THROW(SceneUtil::GetTagData(map), MissingComponentError);
  map->AddComponent<TagData>();
  SceneUtil::SetTagData(map, 7);
  EXPECT_EQ(SceneUtil::GetTagData(map), 7);
}

}  // namespace
}  // namespace bubble::test
