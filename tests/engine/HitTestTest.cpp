/*
 * Sends taps, pointer moves, keys and text through the UI and checks which object receives them.
 * Each test starts with one canvas holding one button whose clicks are counted. Input is injected
 * first and takes effect when a frame is stepped, so the checks follow a StepFrames call. The
 * tests then cover the button, switch it off, mask its neighbours or add other controls, and
 * compare the clicks, the topmost hit or the state of the control.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/EventHandlers.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Mask.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

namespace engine {
namespace {

using testing::UiFixture;

// Keeps both events in one list, so their order can be checked along with their number.
struct EnterExit : Component, IPointerEnterHandler, IPointerExitHandler {
  std::vector<std::string> log;
  void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
};

class HitTest : public ::testing::Test, public UiFixture {
 protected:
  HitTest() {
    canvas = UiFactory::CreateCanvas(world, "Canvas");
    button = UiFactory::CreateButton(canvas->gameObject(), "Button", {300, 100}, Color::White(), "OK");
    // The listener counts in the fixture, so a test can tell one click from two, not just whether
    // there was any.
    button->onClick().AddListener([this] { ++clicks; });
  }
  Vec2 ButtonPoint() { return EventSystem::ScreenPointOf(*button->gameObject()); }
  // Returns only the clicks this tap caused, so earlier ones do not matter. The frame is stepped
  // before counting so that the tap can be handled.
  int TapButton() {
    int before = clicks;
    stage.events().Tap("Button");
    StepFrames(1);
    return clicks - before;
  }
  Canvas* canvas;
  Button* button;
  int clicks = 0;
};

TEST_F(HitTest, TappingAButtonByNameClicksItOnce) {
  EXPECT_EQ(TapButton(), 1);
  EXPECT_EQ(stage.events().RaycastTop(ButtonPoint()), button->gameObject())
      << "its label does not take touches, so the button's own image is on top";
  EXPECT_FALSE(stage.events().Tap("NoSuchObject"));
}

TEST_F(HitTest, AnythingDrawnOnTopBlocksTheButton) {
  struct Case {
    const char* what;
    std::function<void()> cover;
    std::function<void()> uncover;
  };
  // The cases share this pointer: cover sets it, uncover works on the same object, and the loop
  // destroys it.
  GameObject* shade = nullptr;
  const Case cases[] = {
      {"a dark overlay image later in the tree",
       [&] { shade = UiFactory::CreateImage(canvas->gameObject(), "Shade", {1080, 1920}, {0, 0, 0, 0.6f})->gameObject(); },
       [&] { shade->SetActive(false); }},
      {"a dialog canvas with a higher sorting order, earlier in the tree",
       [&] {
         Canvas* dialog = UiFactory::CreateCanvas(world, "Dialog", 100);
         UiFactory::CreateImage(dialog->gameObject(), "DialogBg", {600, 600});
         // First place in the tree would put the dialog below the main canvas, so only its sorting
         // order of 100 can bring it on top.
         dialog->gameObject()->SetSiblingIndex(0);
         shade = dialog->gameObject();
       },
       [&] { shade->GetComponent<Canvas>()->SetSortingOrder(-1); }},
      {"a transparent image (alpha 0 still blocks)",
       [&] { shade = UiFactory::CreateImage(canvas->gameObject(), "Clear", {400, 400}, {1, 1, 1, 0})->gameObject(); },
       [&] { shade->GetComponent<Image>()->SetRaycastTarget(false); }},
      {"a group that blocks touches",
       [&] {
         shade = UiFactory::CreateImage(canvas->gameObject(), "Grouped", {400, 400})->gameObject();
       },
       [&] { shade->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }},
  };
  for (const auto& c : cases) {
    c.cover();
    EXPECT_EQ(TapButton(), 0) << c.what;
    // A blocked tap still counts as being on the UI, because the cover took it.
    EXPECT_TRUE(stage.events().IsPointerOverGameObject()) << c.what;
    c.uncover();
    // The same tap must work again once the cover gives way, which shows that the cover and
    // nothing else had stopped it.
    EXPECT_EQ(TapButton(), 1) << c.what << ", uncovered";
    // Removes the cover so that the next case starts from the bare button.
    if (shade) world.DestroyImmediate(shade);
    shade = nullptr;
  }
}

TEST_F(HitTest, MasksAndCanvasesWithoutRaycasterLetTouchesThrough) {
  // A mask that leaves the button's point outside it: its items there are not hit.
  Image* viewport = UiFactory::CreateImage(canvas->gameObject(), "Viewport", {100, 100}, Color::White());
  viewport->rectTransform()->SetAnchoredPosition({0, 400});
  // The viewport's own image takes no touches, so a hit at its centre can only be the item inside.
  viewport->SetRaycastTarget(false);
  viewport->gameObject()->AddComponent<Mask>();
  Image* item = UiFactory::CreateImage(viewport->gameObject(), "Item", {1000, 1000});
  item->rectTransform()->SetAnchoredPosition({0, -400});  // covers the button, outside the mask
  EXPECT_EQ(TapButton(), 1);
  // The item is 1000 high and also reaches under the viewport, where the mask lets it be hit. The
  // same item is blocked over the button and hit here.
  EXPECT_EQ(stage.events().RaycastTop(viewport->rectTransform()->ScreenCenter()), item->gameObject());

  Canvas* deco = UiFactory::CreateCanvas(world, "Decoration", 50);
  // With order 50 and a full-size image this canvas would cover the button if its raycaster were
  // on.
  deco->gameObject()->GetComponent<GraphicRaycaster>()->SetEnabled(false);
  UiFactory::CreateImage(deco->gameObject(), "Sparkles", {1080, 1920});
  EXPECT_EQ(TapButton(), 1) << "a canvas without a raycaster draws but takes no touches";
}

TEST_F(HitTest, ClicksNeedAnInteractableButtonAndARelease) {
  button->SetInteractable(false);
  EXPECT_EQ(TapButton(), 0);
  button->SetInteractable(true);
  // The group sits on the canvas, above the button, whose own flag is on again. Either one is
  // enough to stop the click.
  canvas->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
  EXPECT_EQ(TapButton(), 0) << "a group above switches interaction off";
  canvas->gameObject()->GetComponent<CanvasGroup>()->SetInteractable(true);

  Vec2 p = ButtonPoint();
  Input::InjectPointerDown(p);
  StepFrames(1);
  EXPECT_EQ(clicks, 0) << "no click on press";
  // The pointer leaves before it is released, 500 away from a button 100 high, so press and
  // release fall on different places.
  Input::InjectPointerMove(p + Vec2{0, 500});
  Input::InjectPointerUp(p + Vec2{0, 500});
  StepFrames(1);
  EXPECT_EQ(clicks, 0) << "released away from the button";
}

TEST_F(HitTest, EnterAndExitFollowThePointer) {
  auto* ee = button->gameObject()->AddComponent<EnterExit>();
  Vec2 p = ButtonPoint();
  Input::InjectPointerMove(p, Input::kMousePointer);
  // Both moves arrive before the one frame. Each must be handled in turn: looking at the last
  // position alone would miss the enter and the exit.
  Input::InjectPointerMove(p + Vec2{0, 600}, Input::kMousePointer);
  StepFrames(1);
  EXPECT_THAT(ee->log, ::testing::ElementsAre("enter", "exit"));
}

TEST_F(HitTest, TouchPhasesShowOneFrameEach) {
  Vec2 p{100, 100};
  Input::InjectPointerDown(p, 3);
  StepFrames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // The pointer id given at the press comes back as the finger id.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  StepFrames(1);
  // Nothing was injected for this frame, so a finger still held down moves on from Began to
  // Stationary.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::InjectPointerMove(p + Vec2{5, 0}, 3);
  Input::InjectPointerDown({900, 900}, 4);
  StepFrames(1);
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta is the movement since the last frame: from (100,100) to (105,100).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{5, 0}));
  Input::InjectPointerUp(p, 3);
  Input::InjectPointerCancel(4);
  // Lifted and cancelled touches stay in the list for this one frame, so their final phase can be
  // read, and are gone in the next.
  StepFrames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
  StepFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);
  // A tap between two frames still shows once.
  Input::InjectPointerDown(p);
  Input::InjectPointerUp(p);
  StepFrames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  // Press and release in one frame leave a single touch that shows its end; code waiting for Began
  // would not see this tap.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(HitTest, BackKeyShowsForOneFrame) {
  Input::InjectKeyDown(KeyCode::Escape);
  StepFrames(1);
  EXPECT_TRUE(Input::backPressed());
  StepFrames(1);
  EXPECT_FALSE(Input::backPressed());
  // No release was injected, so the key still counts as held, while backPressed told only of the
  // press.
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

TEST_F(HitTest, TogglesFlipAndFieldsTakeTypedText) {
  Image* box = UiFactory::CreateImage(canvas->gameObject(), "Toggle", {80, 80});
  box->rectTransform()->SetAnchoredPosition({0, 300});
  auto* toggle = box->gameObject()->AddComponent<Toggle>();
  Image* mark = UiFactory::CreateImage(box->gameObject(), "Mark", {40, 40});
  // The toggle now shows and hides the mark along with its state, which is why the mark's enabled
  // flag is checked after each tap.
  toggle->SetCheckGraphic(mark);
  std::vector<bool> values;
  toggle->onValueChanged().AddListener([&](bool on) { values.push_back(on); });
  stage.events().Tap("Toggle");
  StepFrames(1);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(mark->enabled());
  stage.events().Tap("Toggle");
  StepFrames(1);
  EXPECT_THAT(values, ::testing::ElementsAre(true, false));
  EXPECT_FALSE(mark->enabled());

  Image* fieldBg = UiFactory::CreateImage(canvas->gameObject(), "Name", {400, 80});
  fieldBg->rectTransform()->SetAnchoredPosition({0, -300});
  auto* field = fieldBg->gameObject()->AddComponent<InputField>();
  Text* shown = UiFactory::CreateText(fieldBg->gameObject(), "Value", "", 40, {400, 80});
  // Lets the tap through to the field's background, where the InputField sits.
  shown->SetRaycastTarget(false);
  field->SetTextComponent(shown);
  field->SetCharacterLimit(4);
  std::string ended;
  field->onEndEdit().AddListener([&](const std::string& s) { ended = s; });
  stage.events().Tap("Name");
  StepFrames(1);
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(stage.events().currentSelectedGameObject(), fieldBg->gameObject());
  Input::InjectText("泡泡ab");
  StepFrames(2);  // typed text shows in the frame after it arrives
  Input::InjectText("cd");
  StepFrames(2);
  // The first text has 4 characters but 8 bytes, since each Chinese character takes 3 in UTF-8. It
  // just fills the limit, so "cd" is dropped.
  EXPECT_EQ(field->text(), "泡泡ab") << "the limit counts characters, not bytes";
  Input::InjectKeyDown(KeyCode::Backspace);
  StepFrames(2);
  EXPECT_EQ(shown->text(), "泡泡a");
  stage.events().Tap("Button");  // pressing elsewhere ends editing
  StepFrames(1);
  EXPECT_FALSE(field->isFocused());
  // The listener gets the final text, after the limit and the Backspace, not what was typed.
  EXPECT_EQ(ended, "泡泡a");
}

}  // namespace
}  // namespace engine
