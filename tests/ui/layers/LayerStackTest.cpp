/*
 * Drives the layer manager through pushes, pops, dismissals and failures, and checks the stack's
 * contents, the sorting orders, who may take clicks and the exact order of callbacks. The test
 * layers write their callbacks into one shared log, which TakeLog returns and empties. An animated
 * transition keeps the stack busy for some frames: pushes made meanwhile wait, pops are refused.
 * So the tests check the state right after a call and again after RunUntilIdle has stepped the
 * world to the end of the transition.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/SettingsStore.h"
#include "tests/fixtures/LayerFixture.h"
#include "tests/fixtures/LogCapture.h"
#include "ui/layers/LayerDef.h"
#include "ui/layers/LayerNotFoundError.h"

namespace bubble::test {
namespace {

using ::testing::ElementsAre;

class LayerStack : public LayerFixture {
 protected:
  // Makes five layers known to the manager without pushing one. The order of creation counts: the
  // pause test expects its callbacks in this order.
  void SetUp() override {
    map = MakeLayer<RecLayer>("Map");
    game = MakeLayer<RecLayer>("Game");
    d1 = MakeLayer<RecDialog>("D1");
    d2 = MakeLayer<RecDialog>("D2");
    d3 = MakeLayer<RecDialog>("D3");
  }
  /// "Map" pushed and settled.
  void StartOnMap() {
    manager->PushLayer("Map");
    ASSERT_FALSE(manager->IsBusy());
    // Throws away the callbacks of Map's own push, so later log checks see only what the test
    // itself causes.
    TakeLog();
  }
  RecLayer* map;
  RecLayer* game;
  RecDialog* d1;
  RecDialog* d2;
  RecDialog* d3;
};

TEST_F(LayerStack, FirstPushOnAnEmptyStackCompletesAtOnceAndAnOpaqueLayerEndsAtOrderZero) {
  EXPECT_EQ(manager->PushLayer("Map"), map);
  EXPECT_FALSE(manager->IsBusy());
  EXPECT_THAT(TakeLog(), ElementsAre("Map:OnShow", "Map:OnEnterAnimationEnd"));
  // An opaque layer leaves nothing visible beneath it, so its order can go back to 0 when its
  // entry ends.
  EXPECT_EQ(map->sortingOrder, 0);
  auto* layerCanvas = map->gameObject()->GetComponent<engine::Canvas>();
  ASSERT_NE(layerCanvas, nullptr);
  EXPECT_TRUE(layerCanvas->overrideSorting());
  EXPECT_EQ(manager->GetCurrentLayer(), map);
  EXPECT_TRUE(manager->IsCurrentLayer("Map"));
  EXPECT_TRUE(map->gameObject()->activeSelf());
  EXPECT_TRUE(map->CanClick());
}

TEST_F(LayerStack, DialogOverMapGetsOrderPlus100AndItsMessageAfterOnShowWhileItsEnterAnimationRuns) {
  StartOnMap();
  EXPECT_EQ(manager->PushLayer("D1", Message{7, 0, 0, ""}), d1);
  EXPECT_TRUE(manager->IsBusy());
  // An animated push hands over its message right after OnShow and does not wait for the
  // animation. An unanimated one does it later, as a test further down shows.
  EXPECT_THAT(TakeLog(), ElementsAre("D1:OnShow", "D1:msg7"));
  EXPECT_EQ(d1->sortingOrder, 100);
  EXPECT_EQ(d1->gameObject()->GetComponent<engine::Canvas>()->sortingOrder(), 100);
  EXPECT_FALSE(map->CanClick()) << "nothing takes clicks during a transition";
  EXPECT_FALSE(d1->CanClick());
  EXPECT_TRUE(UIAnimationManager::IsAnimating(d1->gameObject()));

  ASSERT_TRUE(RunUntilIdle());
  // Map hears that it is covered only when the dialog has fully entered. It stays active, because
  // a translucent dialog leaves it visible.
  EXPECT_THAT(TakeLog(), ElementsAre("Map:OnTranslucentHide", "D1:OnEnterAnimationEnd"));
  EXPECT_EQ(d1->sortingOrder, 100) << "a translucent layer keeps its order";
  EXPECT_TRUE(map->gameObject()->activeSelf());
  EXPECT_TRUE(map->CanClick()) << "the layer under a translucent dialog still takes clicks";
  EXPECT_TRUE(d1->CanClick());
  EXPECT_THAT(sounds, ElementsAre("windows"));
}

TEST_F(LayerStack, PushesDuringATransitionRunInArrivalOrderOncePerName) {
  StartOnMap();
  manager->PushLayer("D1");
  // Null means that the push is waiting. Only a push that starts at once, or one that names the
  // current layer, returns the layer.
  EXPECT_EQ(manager->PushLayer("D2"), nullptr);
  EXPECT_EQ(manager->PushLayer("D3", Message{3, 0, 0, ""}), nullptr);
  // The repeat's message is lost with it: the log below holds D2:OnShow but no D2:msg2.
  EXPECT_EQ(manager->PushLayer("D2", Message{2, 0, 0, ""}), nullptr) << "a repeat of a waiting name is dropped";
  TakeLog();

  // Each waiting push starts as the transition before it ends, in the same frame.
  ASSERT_TRUE(RunUntilIdle(200));
  EXPECT_THAT(TakeLog(), ElementsAre("Map:OnTranslucentHide", "D1:OnEnterAnimationEnd", "D2:OnShow",
                                     "D1:OnTranslucentHide", "D2:OnEnterAnimationEnd", "D3:OnShow", "D3:msg3",
                                     "D2:OnTranslucentHide", "D3:OnEnterAnimationEnd"));
  EXPECT_THAT(Names(), ElementsAre("Map", "D1", "D2", "D3"));
  // Each layer takes the order of the one below plus 100: Map 0, D1 100, D2 200, D3 300.
  EXPECT_EQ(d2->sortingOrder, 200);
  EXPECT_EQ(d3->sortingOrder, 300);
  // Clicks go to the top layer and to the one directly under a translucent top. D2 passes as the
  // neighbour of D3, while D1 and Map are too deep.
  EXPECT_TRUE(d2->CanClick());
  EXPECT_FALSE(d1->CanClick()) << "two below the top";
  EXPECT_FALSE(map->CanClick());
}

TEST_F(LayerStack, PushingTheCurrentNameOnlyDeliversTheMessageEvenWhileBusy) {
  StartOnMap();
  manager->PushLayer("D1");
  TakeLog();
  // This does not join the waiting pushes. The layer is already current, so the message reaches it
  // at once and the stack keeps a single entry for it.
  EXPECT_EQ(manager->PushLayer("D1", Message{5, 0, 0, ""}), d1);
  EXPECT_THAT(TakeLog(), ElementsAre("D1:msg5"));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(manager->PushLayer("D1"), d1);
  EXPECT_FALSE(manager->IsBusy());
  EXPECT_THAT(Names(), ElementsAre("Map", "D1"));
}

TEST_F(LayerStack, AnUnanimatedPushHandsItsMessageOnlyAfterTheWholeEndOfItsTransition) {
  StartOnMap();
  manager->PushLayer("D1");
  // When D1 has entered, D2 starts and ends in one go, and its end releases the next waiting push.
  // Only then does D2's own push go on to hand over its message, which puts D2:msg2 after
  // D3:OnShow. Code that relies on a message arriving before the next layer shows must not use an
  // unanimated push.
  manager->PushLayer("D2", false, Message{2, 0, 0, ""});
  manager->PushLayer("D3");
  TakeLog();
  ASSERT_TRUE(RunUntilIdle());
  // D2's end starts D3's push before D2 gets its message.
  EXPECT_THAT(TakeLog(), ElementsAre("Map:OnTranslucentHide", "D1:OnEnterAnimationEnd", "D2:OnShow",
                                     "D1:OnTranslucentHide", "D2:OnEnterAnimationEnd", "D3:OnShow", "D2:msg2",
                                     "D2:OnTranslucentHide", "D3:OnEnterAnimationEnd"));
}

TEST_F(LayerStack, AnOpaqueLayerHidesWhatItCoversWhenItsEnterAnimationEnds) {
  StartOnMap();
  manager->PushLayer("D1");
  ASSERT_TRUE(RunUntilIdle());
  manager->PushLayer("Game");
  TakeLog();
  // During the entry the layer still counts up from D1's 100, so it is drawn over everything it is
  // about to hide.
  EXPECT_EQ(game->sortingOrder, 200) << "above the dialog while it enters";
  EXPECT_TRUE(map->gameObject()->activeSelf());
  ASSERT_TRUE(RunUntilIdle());
  // The covered layers are hidden from the bottom up, and before the new layer hears that its
  // animation has ended.
  EXPECT_THAT(TakeLog(), ElementsAre("Map:OnHide", "D1:OnHide", "Game:OnEnterAnimationEnd"));
  EXPECT_FALSE(map->gameObject()->activeSelf());
  EXPECT_FALSE(d1->gameObject()->activeSelf());
  EXPECT_EQ(game->sortingOrder, 0);
  EXPECT_FALSE(d1->CanClick()) << "under an opaque layer";

  // Popping "Game" re-activates only the dialog just below it; "Map" stays hidden until the
  // dialog goes.
  manager->PopLayer();
  // The layer below is shown again before the top starts to leave, so there is something to see
  // behind the exit animation.
  EXPECT_THAT(TakeLog(), ElementsAre("D1:OnShow", "Game:OnExitAnimationStart"));
  EXPECT_TRUE(d1->gameObject()->activeSelf());
  EXPECT_FALSE(map->gameObject()->activeSelf());
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(TakeLog(), ElementsAre("Game:OnHide"));
  EXPECT_FALSE(game->gameObject()->activeSelf());
  manager->PopLayer();
  // The layer that leaves decides the callback, not the state of the one that returns. Opaque Game
  // gave D1 an OnShow; translucent D1 gives Map an OnTranslucentShow, although Map was inactive.
  EXPECT_THAT(TakeLog(), ElementsAre("Map:OnTranslucentShow", "D1:OnExitAnimationStart"));
  EXPECT_TRUE(map->gameObject()->activeSelf());
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(Names(), ElementsAre("Map"));
  EXPECT_EQ(manager->GetCurrentLayer(), map);
}

TEST_F(LayerStack, PopsAreRefusedWhileBusyAndPoppingTheLastLayerLeavesNoCurrentLayer) {
  EXPECT_EQ(manager->PopLayer(), nullptr) << "empty stack";
  StartOnMap();
  manager->PushLayer("D1");
  // A refused pop is not kept for later, unlike a push: D1 is still on top after the transition,
  // as the next accepted pop returns it.
  EXPECT_EQ(manager->PopLayer(), nullptr);
  EXPECT_EQ(manager->PopToLayer("Map"), nullptr);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(manager->PopLayer(false), d1);
  EXPECT_FALSE(manager->IsBusy()) << "an unanimated pop completes at once";
  EXPECT_EQ(manager->PopLayer(), map);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(manager->GetCurrentLayer(), nullptr);
  EXPECT_TRUE(Names().empty());
  EXPECT_FALSE(map->gameObject()->activeSelf());
}

TEST_F(LayerStack, PushingALowerLayerMovesItToTheTopInsteadOfHoldingItTwice) {
  StartOnMap();
  manager->PushLayer("D1");
  ASSERT_TRUE(RunUntilIdle());
  manager->PushLayer("D2");
  ASSERT_TRUE(RunUntilIdle());
  manager->PushLayer("D1");
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(Names(), ElementsAre("Map", "D2", "D1"));
  // D1 goes on top of D2, so it gets 200 + 100. The place it left at 100 is not closed up; orders
  // only have to rise from bottom to top.
  EXPECT_EQ(d1->sortingOrder, 300);
}

TEST_F(LayerStack, PopToLayerDropsWhatStoodAboveOrReplacesTheTop) {
  StartOnMap();
  for (const char* name : {"D1", "D2", "D3"}) {
    manager->PushLayer(name);
    ASSERT_TRUE(RunUntilIdle());
  }
  // The result is the layer that becomes current, not one of those removed. D2 and D3 leave in a
  // single transition.
  EXPECT_EQ(manager->PopToLayer("D1"), d1);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(Names(), ElementsAre("Map", "D1"));
  EXPECT_FALSE(d2->gameObject()->activeSelf()) << "entries dropped off the stack are hidden too";
  EXPECT_FALSE(d3->gameObject()->activeSelf());
  EXPECT_TRUE(manager->CanClick(map));

  // A name not on the stack takes the top entry's place.
  EXPECT_EQ(manager->PopToLayer("D2"), d2);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(Names(), ElementsAre("Map", "D2"));
  EXPECT_EQ(manager->PopToLayer("D2"), d2) << "the current layer";
}

TEST_F(LayerStack, AnUnknownNameThrowsAndLeavesTheStackUsable) {
  StartOnMap();
  try {
    manager->PushLayer("Nope");
    FAIL() << "no error";
  } catch (const LayerNotFoundError& e) {
    EXPECT_STREQ(e.what(), "Can not find layer Nope");
  }
  // A busy flag left behind by the error would make every later push wait for a transition that
  // does not exist.
  EXPECT_FALSE(manager->IsBusy());
  EXPECT_THAT(Names(), ElementsAre("Map"));
  EXPECT_EQ(manager->PushLayer("D1"), d1);

  // Waiting behind a transition, an unknown name is logged and the pushes after it still run.
  LogCapture capture;
  // D1 is still entering from the push above, so this call only queues the name and cannot throw.
  // The look-up fails later, where no caller is left to catch the error.
  manager->PushLayer("Nope");
  manager->PushLayer("D2");
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(Names(), ElementsAre("Map", "D1", "D2"));
  EXPECT_THAT(capture.Texts(engine::LogLevel::Error),
              ElementsAre("Deferred push of Nope failed: Can not find layer Nope"));
  // Popping to a name has no queue, so the caller gets the error directly, as with a push on an
  // idle stack.
  EXPECT_THROW(manager->PopToLayer("Nope"), LayerNotFoundError);
  EXPECT_FALSE(manager->IsBusy());
}

TEST_F(LayerStack, AnEnterAnimationThatNeverEndsDoesNotLeaveTheStackBusy) {
  StartOnMap();
  // 100,000 frames at 24 per second: far longer than any enter animation.
  d1->m_EnterAnimation = std::make_shared<TextResource>(
      "test/endless", R"({"anim_name": "endless", "end_time": 100000, "alpha_frames": [0, 0, 100000, 1]})");
  manager->PushLayer("D1");
  manager->PushLayer("D2");
  LogCapture capture;
  int frames = 0;
  // Waits for D2 to become current and not for an idle stack, because the stack goes from D1's
  // forced end straight into D2's push and stays busy throughout.
  while (manager->GetCurrentLayer() != d2 && frames < 400) {
    world.Step(kFrame);
    ++frames;
  }
  EXPECT_NEAR(frames * kFrame, LayerManager::kTransitionTimeoutSeconds, 0.05)
      << "the waiting push starts once the stack gives up on the endless animation";
  // Only D1's entry runs out of time. D2 enters normally and adds no second warning.
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(Names(), ElementsAre("Map", "D1", "D2")) << "the waiting push ran";
}

TEST_F(LayerStack, AnExitAnimationWhoseTargetGoesAwayStillEndsThePop) {
  StartOnMap();
  manager->PushLayer("D1");
  ASSERT_TRUE(RunUntilIdle());
  manager->PopLayer();
  // The object disappears in the middle of its exit animation, so the normal end of that animation
  // cannot be relied on to finish the pop.
  world.Destroy(d1->gameObject());
  ASSERT_TRUE(RunUntilIdle(10));
  EXPECT_THAT(Names(), ElementsAre("Map"));
  // Returning d2 and not null proves that the stack accepts pushes at once again.
  EXPECT_EQ(manager->PushLayer("D2"), d2);
}

TEST_F(LayerStack, DismissClosesTheDialogItIsCalledOn) {
  StartOnMap();
  manager->PushLayer("D1");
  // Refused like a pop while busy, and not remembered: D1 is still on the stack once its entry has
  // ended.
  d1->Dismiss();
  EXPECT_TRUE(manager->IsBusy()) << "refused during its own enter animation";
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(Names(), ElementsAre("Map", "D1"));
  manager->PushLayer("D2");
  ASSERT_TRUE(RunUntilIdle());
  TakeLog();

  // D1 may take clicks under the translucent D2; dismissing it closes D1, not D2.
  d1->Dismiss();
  // Closing a layer from the middle sends no callback to Map or D2, since D2 stays on top.
  EXPECT_THAT(TakeLog(), ElementsAre("D1:OnExitAnimationStart"));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(TakeLog(), ElementsAre("D1:OnHide"));
  EXPECT_THAT(Names(), ElementsAre("Map", "D2"));
  EXPECT_EQ(manager->GetCurrentLayer(), d2);
  EXPECT_TRUE(d2->gameObject()->activeSelf());

  d2->OnBackPressed();  // a dialog's back press dismisses it
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(Names(), ElementsAre("Map"));
  map->OnBackPressed();  // a layer's pops the top
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(Names().empty());
}

TEST_F(LayerStack, DissmissDialogsPopsEveryDialogOfTheTopWithoutAnimation) {
  StartOnMap();
  for (const char* name : {"D1", "D2"}) {
    manager->PushLayer(name);
    ASSERT_TRUE(RunUntilIdle());
  }
  // Without animations each pop ends at once, so both dialogs go within this one call. It stops at
  // the first layer that is not a dialog.
  manager->DissmissDialogs();
  EXPECT_FALSE(manager->IsBusy());
  EXPECT_THAT(Names(), ElementsAre("Map"));
  manager->DissmissDialogs();
  EXPECT_THAT(Names(), ElementsAre("Map")) << "the top is not a dialog";
}

TEST_F(LayerStack, PauseAndResumeReachEveryKnownLayer) {
  StartOnMap();
  manager->OnAppPause();
  EXPECT_TRUE(manager->IsAppPausing());
  EXPECT_TRUE(d3->IsAppPausing());
  manager->OnAppResume(12.f);
  EXPECT_FALSE(manager->IsAppPausing());
  // Only Map is on the stack, yet all five known layers are told, in the order of their creation.
  EXPECT_THAT(TakeLog(), ElementsAre("Map:OnAppPause", "Game:OnAppPause", "D1:OnAppPause", "D2:OnAppPause",
                                     "D3:OnAppPause", "Map:OnAppResume12", "Game:OnAppResume12", "D1:OnAppResume12",
                                     "D2:OnAppResume12", "D3:OnAppResume12"));
}

TEST_F(LayerStack, InitLayersPushesMapOrGameByTheStoredTestLevelKey) {
  // An in-memory store keeps the test away from saved settings. It is shared by the process, so it
  // is removed again at the end.
  engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  map->gameObject()->SetActive(true);
  manager->InitLayers();
  EXPECT_THAT(Names(), ElementsAre("Map"));
  EXPECT_FALSE(game->gameObject()->activeSelf());

  engine::SettingsStore::Shared().SetInt("test_level", 1);
  // Map has to go first, or Game would be pushed on top of it and the stack would hold both.
  manager->PopLayer(false);
  manager->InitLayers();
  EXPECT_THAT(Names(), ElementsAre("Game"));
  engine::SettingsStore::Install(nullptr);
}

TEST_F(LayerStack, DispatchStopsAtTheFirstLayerThatTakesTheMessage) {
  // A second layer with a name already in use, created after d1. Both know the message, but a
  // single D1:msg4 in the log shows that the search ends at the first.
  RecDialog* twin = MakeLayer<RecDialog>("D1");
  manager->DispatchMessage("D1", Message{4, 0, 0, ""});
  manager->DispatchMessage("Unknown", Message{4, 0, 0, ""});
  EXPECT_THAT(TakeLog(), ElementsAre("D1:msg4"));
  EXPECT_EQ(manager->GetLayer("D1"), d1) << "look-ups take the first of a name";
  EXPECT_NE(twin, d1);
  // Attached means known to the manager, not on the stack: D3 has not been pushed here.
  EXPECT_TRUE(manager->IsLayerAttached("D3"));
  EXPECT_FALSE(manager->IsLayerAttached("Nope"));
}

// Layers are looked up by object name, so these texts must match the objects exactly. The
// constant's own name is no guide: LAYER_BOSSCOMPLETE stands for "BossEndWindow".
TEST(LayerDefNames, AreTheLayersObjectNames) {
  EXPECT_EQ(LayerDef::LAYER_MAP, "Map");
  EXPECT_EQ(LayerDef::LAYER_GAME, "Game");
  EXPECT_EQ(LayerDef::LAYER_BOSSCOMPLETE, "BossEndWindow");
  EXPECT_EQ(LayerDef::LAYER_QUITGAMEDIALOG, "QuitGameDialog");
  EXPECT_EQ(LayerDef::LAYER_HPBUYDIALOG, "HPBuyDialog");
  EXPECT_EQ(LayerDef::LAYER_HOMELAND, "Homeland");
}

}  // namespace
}  // namespace bubble::test
