// The launcher's queue, moves and swap on the shipped board, look and panel templates.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "launcher/BuyNormalBubbleTip.h"
#include "launcher/EmitterType.h"
#include "tests/fixtures/LauncherFixture.h"

namespace bubble::test {
namespace {

using ::testing::ElementsAre;

// Checks which bubble sits in which launcher slot, and how shots, swaps and refills change that
// order and the moves. Tests keep bubble pointers and compare them later, because a swap reorders
// the same objects and makes no new ones. The order changes inside SwapBubble, but the bubbles
// move to their new parents only when the clip ends, so the parents are checked after stepping
// frames. RemakeBoard(true) gives the look with three slots and has to come before Start, which
// fills them.
class EmitterQueueTest : public LauncherFixture {
 protected:
  static int Order(const Bubble* b) { return b->gameObject()->GetComponent<engine::SortingGroup>()->sortingOrder(); }
  // Paths start at the current look, so the result belongs to the board of the moment and must be
  // fetched again after RemakeBoard.
  engine::GameObject* Slot(const char* name) { return launcher().look->gameObject()->Find(name); }
  // Before the tip exists there is no button either, which counts as not shown.
  bool BuyButtonShown() {
    BuyNormalBubbleTip* tip = BuyNormalBubbleTip::Instance();
    return tip && tip->buyBtn->gameObject()->activeSelf();
  }
};

TEST_F(EmitterQueueTest, ALevelLoadsTheHeadOnTheBowAndTheNextBubbleBesideItAtTheCellSize) {
  Start(12, {std::vector<int>(11, 3)});
  Bubble* head = launcher().firstBubble();
  Bubble* second = launcher().secondBubble();
  ASSERT_TRUE(head && second);
  EXPECT_EQ(launcher().thirdBubble(), nullptr) << "the classic look holds two";
  EXPECT_EQ(head->gameObject()->parent(), Slot("Big/Big_Ball"));
  EXPECT_EQ(second->gameObject()->parent(), Slot("Small/Hand/Small_Ball"));
  EXPECT_TRUE(head->gameObject()->activeInHierarchy() && second->gameObject()->activeInHierarchy());
  // World scale is compared, because a bubble's local scale says nothing while its slot and the
  // look's other parents have scales of their own.
  const float cell = view->GetBubbleAtCell(0, 0)->gameObject()->lossyScale().x;
  EXPECT_FLOAT_EQ(head->gameObject()->lossyScale().x, cell);
  EXPECT_LT(second->gameObject()->lossyScale().x, cell) << "the waiting bubble is smaller";
  // In front of the bow's disc and the characters.
  EXPECT_EQ(Order(head), Emitter::kQueueSortingOrder);
  // The bow's disc is drawn by a plain sprite renderer while the bubble uses a sorting group, so
  // the two orders are read from different components.
  EXPECT_GT(Order(head), Slot("Big/Bow")->GetComponent<engine::SpriteRenderer>()->sortingOrder());
  EXPECT_EQ(launcher().loadedBubbleCount(), 2);
}

// The expected values fit one skill bubble for every ten moves begun: 30 moves give 3, 31 give 4,
// and 0 give none.
TEST_F(EmitterQueueTest, SkillBubblesAllowedByMoves) {
  for (const auto& [moves, allowed] : std::vector<std::pair<int, int>>{{25, 3}, {30, 3}, {31, 4}, {0, 0}}) {
    launcher().InitParam(moves);
    EXPECT_EQ(launcher().skillBubbleCount, allowed) << moves;
  }
}

// The count goes 9, 10, 11 and then 10 by a shot. Only the last step may show the offer: reaching
// ten from below is not running out of moves.
TEST_F(EmitterQueueTest, TheTenMovesOfferShowsWhenAShotLeavesTenAndOnlyOnceALevel) {
  std::vector<std::pair<int, int>> tips;
  hooks().showDropTip = [&](int type, int count) { tips.emplace_back(type, count); };
  Start(9, {std::vector<int>(11, 1), std::vector<int>(11, 2)});
  launcher().AddBubbleCount(1);  // moves added to reach 10 show nothing
  EXPECT_FALSE(BuyButtonShown());
  EXPECT_TRUE(tips.empty());
  launcher().AddBubbleCount(1);
  // Waits for the launcher to be ready again, because a shot needs control and a loaded bow.
  ASSERT_TRUE(StepUntilAiming());
  ASSERT_TRUE(ShootAt({0.f, 1.f}));
  EXPECT_EQ(launcher().bubbleCount(), 10);
  EXPECT_THAT(tips, ElementsAre(std::pair{Emitter::kMovesLeftTipType, 0}));
  EXPECT_TRUE(BuyButtonShown());

  // Bought: hidden; moves back above 10 and down again: not shown a second time.
  BuyNormalBubbleTip::Instance()->HideBuyButton(false);
  // Back to 11, so that the next shot lands on ten exactly as the first one did.
  launcher().AddBubbleCount(1);
  ASSERT_TRUE(StepUntilAiming());
  ASSERT_TRUE(ShootAt({0.2f, 1.f}));
  EXPECT_EQ(launcher().bubbleCount(), 10);
  EXPECT_FALSE(BuyButtonShown());
  // The argument makes the difference: false only hides the button for the rest of the level, true
  // also allows it to be shown again.
  BuyNormalBubbleTip::Instance()->HideBuyButton(true);
  EXPECT_TRUE(BuyNormalBubbleTip::Instance()->needShowBtn) << "a cleared board re-arms it";
}

TEST_F(EmitterQueueTest, TheOfferOpensTheBuyDialogForTenMoves) {
  Start(20, {std::vector<int>(11, 1)});
  BuyNormalBubbleTip::Instance()->GoToBuyDialog();
  ASSERT_THAT(Layers(), ElementsAre("BubbleBuyDialog"));
  // The dialog learns what is for sale from arg1, so the booster types and the ten moves share one
  // layer.
  EXPECT_EQ(hooks().pushedLayers.back().second.arg1, static_cast<int>(BubbleBuyType::TenBubbles));
  EXPECT_EQ(hooks().pushedLayers.back().second.arg2, 13);
  EXPECT_THAT(reports.StatisticsOf("bubble_addmove_show"), ElementsAre("1||" + std::to_string(kLevel + 1)));
}

TEST_F(EmitterQueueTest, ASwapExchangesTheTwoBubblesWhenTheExchangeEnds) {
  Start(12, {std::vector<int>(11, 3)});
  Bubble* head = launcher().firstBubble();
  Bubble* second = launcher().secondBubble();
  launcher().SwapBubble();
  // The queue is already exchanged here, while both bubbles still hang in their old slots until
  // the clip ends.
  EXPECT_EQ(launcher().firstBubble(), second);
  EXPECT_TRUE(launcher().isSwapping);
  EXPECT_EQ(BigState(), "Big_exchange_2");
  EXPECT_EQ(Plays("change"), 1);
  EXPECT_FALSE(launcher().IsReady()) << "no aim while the exchange runs";
  // Thirty frames are half a second at 60 a second, enough for the exchange to finish.
  StepFrames(30);
  EXPECT_FALSE(launcher().isSwapping);
  EXPECT_EQ(second->gameObject()->parent(), Slot("Big/Big_Ball"));
  EXPECT_EQ(head->gameObject()->parent(), Slot("Small/Hand/Small_Ball"));
}

// With bubbles A, B and C, one swap gives B, C, A, the second C, A, B, and the third A, B, C
// again.
TEST_F(EmitterQueueTest, TheNewLookRotatesThreeAndThreeSwapsRestoreTheOrder) {
  RemakeBoard(true);
  Start(12, {std::vector<int>(11, 3)});
  ASSERT_TRUE(launcher().newLook());
  const std::vector<Bubble*> before{launcher().firstBubble(), launcher().secondBubble(), launcher().thirdBubble()};
  ASSERT_TRUE(before[2]);
  launcher().SwapBubble();
  EXPECT_EQ(BigState(), "Big_exchange_3_3");
  EXPECT_EQ(launcher().thirdBubble(), before[0]) << "the head goes to the back";
  for (int i = 0; i < 2; ++i) {
    // Each swap must have ended before the next call, since a swap asked for during another is
    // refused and the rotation would fall one short.
    StepFrames(30);
    launcher().SwapBubble();
  }
  StepFrames(30);
  EXPECT_EQ((std::vector<Bubble*>{launcher().firstBubble(), launcher().secondBubble(), launcher().thirdBubble()}),
            before);
}

// The look has three slots, but two moves fill only two of them, so the clip for two bubbles has
// to play.
TEST_F(EmitterQueueTest, TwoMovesLeftInTheNewLookAreExchangedNotRotated) {
  RemakeBoard(true);
  Start(2, {std::vector<int>(11, 3)});
  EXPECT_EQ(launcher().thirdBubble(), nullptr);
  launcher().SwapBubble();
  EXPECT_EQ(BigState(), "Big_exchange_3_2");
}

TEST_F(EmitterQueueTest, SwapsAreRefusedSilently) {
  struct Case {
    const char* name;
    std::function<void(Emitter&)> arrange;
  };
  // Each row breaks a single condition for a swap. The prop comes last because the loop gives back
  // control and the two flags but does not take the prop off the bow.
  const std::vector<Case> cases{
      {"without control", [](Emitter& e) { e.ReleaseControl(); }},
      {"while a swap runs", [](Emitter& e) { e.isSwapping = true; }},
      {"while a booster loads", [](Emitter& e) { e.isPlayAnim = true; }},
      {"with a prop on the bow", [](Emitter& e) { e.CreateSpecialBubble(SuperPower::Bomb); }},
  };
  Start(12, {std::vector<int>(11, 3)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange(launcher());
    Bubble* head = launcher().firstBubble();
    // Compared with the count after the call, so sounds from earlier rows do not matter.
    const int plays = Plays("change");
    launcher().SwapBubble();
    EXPECT_EQ(launcher().firstBubble(), head);
    EXPECT_EQ(Plays("change"), plays);
    launcher().GainControl();
    launcher().isSwapping = launcher().isPlayAnim = false;
  }
  // One move left: one bubble, nothing to swap with.
  launcher().ResetParam();
  // The queue is rebuilt by hand with one move. Although both waiting slots are asked for, no
  // second bubble may appear, because the queue never holds more than the moves left.
  launcher().SetBubbleCount(1);
  launcher().PushUpBubble({BubbleModel::Color::Red}, false, false, SuperPower::None, Emitter::kSecondSlot);
  launcher().PushUpBubble({BubbleModel::Color::Red}, false, false, SuperPower::None, Emitter::kThirdSlot);
  StepFrames(30);
  launcher().GainControl();
  EXPECT_EQ(launcher().secondBubble(), nullptr);
  launcher().SwapBubble();
  EXPECT_FALSE(launcher().isSwapping);
}

// Refills and swaps normally end at an event in their clip. This covers the fallback that ends
// them by time, without which the launcher would stay locked for good.
TEST_F(EmitterQueueTest, ARefillOrSwapWhoseEndEventNeverComesEndsAfterItsClip) {
  Start(12, {std::vector<int>(11, 1), std::vector<int>(11, 2)});
  // Animators that never reach their key frames: the relays are never called.
  launcher().smallAnim->SetEnabled(false);
  launcher().bigAnim->SetEnabled(false);
  ASSERT_TRUE(ShootAt({0.f, 1.f}));
  ASSERT_TRUE(StepUntilAiming()) << "the refill ended without its event";
  EXPECT_EQ(launcher().firstBubble()->gameObject()->parent(), Slot("Big/Big_Ball"));
  launcher().SwapBubble();
  ASSERT_TRUE(launcher().isSwapping);
  // A full second, twice what a normal swap is given elsewhere in these tests, leaves room for the
  // fallback.
  StepFrames(60);
  EXPECT_FALSE(launcher().isSwapping) << "the swap ended without its event";
}

TEST_F(EmitterQueueTest, ARefillKeepsOrRemovesTheEmptyHeadAsAsked) {
  Start(12, {std::vector<int>(11, 3)});
  // Takes the bubble off the bow but leaves its place in the list, so the size stays 2 and the
  // moves stay 12.
  launcher().ClearFirstBubble(false);
  EXPECT_EQ(launcher().bubbleCount(), 12) << "no move spent";
  EXPECT_EQ(launcher().bubbleList().size(), 2u);
  // The second argument decides what happens to that empty place: false leaves it at the front,
  // true removes it so that the queue moves up and the bow is loaded again.
  launcher().PushUpBubble(launcher().colorRange, false, false, SuperPower::None);
  EXPECT_EQ(launcher().firstBubble(), nullptr) << "the empty head stays in place";
  launcher().PushUpBubble(launcher().colorRange, true, false, SuperPower::None);
  EXPECT_NE(launcher().firstBubble(), nullptr);
}

// The first colour is left out only if something else remains: {Red} with Red stays {Red}, since
// an empty range would leave no colour to draw. A first colour outside the range changes nothing,
// and an empty range stays empty.
TEST_F(EmitterQueueTest, TheSecondColourRangeLeavesOutTheFirstColour) {
  using C = BubbleModel::Color;
  struct Case {
    std::vector<C> range;
    C first;
    std::vector<C> expected;
  };
  for (const Case& c : std::vector<Case>{{{C::Red, C::Blue, C::Green}, C::Blue, {C::Red, C::Green}},
                                         {{C::Red, C::Blue}, C::Yellow, {C::Red, C::Blue}},
                                         {{C::Red}, C::Red, {C::Red}},
                                         {{}, C::Red, {}}}) {
    launcher().colorRange = c.range;
    launcher().SetSecondBubbleColorRange(c.first);
    EXPECT_EQ(launcher().secondBubbleColorRange, c.expected);
  }
}

TEST_F(EmitterQueueTest, ARoleOutOfRangeSitsTheFoxOnTheLauncher) {
  // The value 7 names no role. It stands for a bad setting, which must still give a launcher that
  // can be played.
  hooks().currentRole = [] { return static_cast<EmitterRole>(7); };
  RemakeBoard(false);
  EXPECT_EQ(launcher().currentRole, EmitterRole::Fox);
  EXPECT_EQ(launcher().look->gameObject()->name(), "Fox(Clone)");
  // The counter-check: a valid role gets its own look, so the Fox above comes from the fallback
  // and not from a hook that is ignored.
  hooks().currentRole = [] { return EmitterRole::Dog; };
  RemakeBoard(false);
  EXPECT_EQ(launcher().look->gameObject()->name(), "Dog(Clone)");
}

}  // namespace
}  // namespace bubble::test
