// The booster stock, the energy bars, the purchase requests and the grants into a running level.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/prefs/PrefsKeyDef.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "tests/fixtures/LauncherFixture.h"

namespace bubble::test {
namespace {

using ::testing::ElementsAre;

// Changes stock and energy on the launcher directly, then checks the bars, the counters, the
// stored settings and the dialog requests. The stock lives in Prefs, so a write from the launcher
// or from outside shows on both sides, while the bars are counts of the running level. A full bar
// is spent before the stock, and a booster with neither becomes a BubbleBuyDialog request, which
// the fixture's hooks record for the tests to read.
class EmitterBoosterStockTest : public LauncherFixture {
 protected:
  void StartLevel() { Start(20, {std::vector<int>(11, 1), std::vector<int>(11, 2)}); }
  // Runs frames before reading, because the bar slides to its new place and would otherwise be
  // caught on the way. The result goes from -fullHeight when empty to 0 when full.
  float BombBarY() {
    StepFrames(30);  // the 0.3 s slide
    return launcher().energyBombImg->anchoredPosition().y;
  }
  // Needs at least one recorded layer, since back() on an empty list is undefined, so callers
  // check Layers() first. The reference points into pushedLayers and dies when that list is
  // cleared.
  const Message& LastRequest() { return hooks().pushedLayers.back().second; }
};

TEST_F(EmitterBoosterStockTest, TheBombBarFillsByDropsToTwentyWithOneSound) {
  StartLevel();
  EXPECT_FLOAT_EQ(BombBarY(), -Emitter::fullHeight) << "empty at the level start";
  launcher().UpdateBombEnergy(15, false);
  EXPECT_EQ(launcher().dropBubbleCount, 15);
  // 15 of 20 drops fill three quarters, which leaves the bar a quarter of its height below the
  // top.
  EXPECT_FLOAT_EQ(BombBarY(), 15.f / 20.f * Emitter::fullHeight - Emitter::fullHeight);
  EXPECT_FALSE(launcher().bombFullEffect->activeSelf());
  launcher().UpdateBombEnergy(10, false);
  // The sum would be 15 + 10 + 4 = 29, but the bar holds at 20. This call reaches an already full
  // bar and must not play the sound again.
  launcher().UpdateBombEnergy(4, false);
  EXPECT_EQ(launcher().dropBubbleCount, 20);
  EXPECT_FLOAT_EQ(BombBarY(), 0.f);
  EXPECT_TRUE(launcher().bombFullEffect->activeSelf());
  EXPECT_EQ(Plays("energy"), 1);
}

TEST_F(EmitterBoosterStockTest, TheBeamBarCountsHittingShotsAndAMissEmptiesItUnlessFull) {
  StartLevel();
  struct Case {
    int hits;
    int afterMiss;
  };
  // Six hits are lost on a miss and seven are kept, so the bar is full at seven.
  for (const Case& c : std::vector<Case>{{6, 0}, {7, 7}}) {
    // Empties the bar before each case, so that its hits are counted from 0.
    launcher().UpdateBeamEnergy(0, true);
    for (int i = 0; i < c.hits; ++i) launcher().AddBeamBubbleCount(3, SuperPower::None);
    launcher().AddBeamBubbleCount(0, SuperPower::None);
    EXPECT_EQ(launcher().beamBubbleCount, c.afterMiss) << c.hits << " hits";
  }
  // A beam's own hit scores but does not fill the bar; a bomb's hit does.
  launcher().UpdateBeamEnergy(0, true);
  const int score = Score();
  launcher().AddBeamBubbleCount(4, SuperPower::Beam);
  EXPECT_EQ(launcher().beamBubbleCount, 0);
  EXPECT_EQ(Score() - score, 50);
  // The bar rises by one for the shot, not by three for its bubbles. The score does depend on
  // them: 50 for the four before and 30 for these three make 80.
  launcher().AddBeamBubbleCount(3, SuperPower::Bomb);
  EXPECT_EQ(launcher().beamBubbleCount, 1);
  EXPECT_EQ(Score() - score, 80);
}

TEST_F(EmitterBoosterStockTest, AFullBarIsUsedBeforeTheStock) {
  StartLevel();
  launcher().SetBombCount(3);
  // Bar and stock are both ready here. The first use empties the bar and leaves the stock at 3;
  // the second finds the bar empty and brings the stock to 2.
  launcher().UpdateBombEnergy(20, false);
  EXPECT_TRUE(launcher().UseBombBubble());
  EXPECT_EQ(launcher().dropBubbleCount, 0);
  EXPECT_EQ(launcher().BombCount(), 3);
  EXPECT_FALSE(launcher().canSwitchSpecial) << "a free booster cannot be switched";
  EXPECT_TRUE(launcher().UseBombBubble());
  EXPECT_EQ(launcher().BombCount(), 2);
  // The default of -1 keeps a key that was never written from passing as a real count.
  EXPECT_EQ(Prefs::Instance().GetInt(PrefsKeyDef::BOMB_COUNT, -1), 2) << "every change is stored";
}

TEST_F(EmitterBoosterStockTest, ABoosterWithoutStockOrBarBecomesAPurchaseRequest) {
  StartLevel();
  struct Case {
    const char* button;
    BubbleBuyType kind;
    int price;
    const char* object;
  };
  for (const Case& c : std::vector<Case>{{"Bomb", BubbleBuyType::Bomb, 10, "1"},
                                         {"Beam", BubbleBuyType::Beam, 12, "2"},
                                         {"Pinwheel", BubbleBuyType::Pinwheel, 15, "3"},
                                         {"Brush", BubbleBuyType::Brush, 20, "4"}}) {
    SCOPED_TRACE(c.button);
    // Drops the request and the report of the case before, so that ElementsAre sees just the one
    // from this tap.
    hooks().pushedLayers.clear();
    reports.statistics.clear();
    ASSERT_TRUE(eventSystem.Tap(std::string(c.button) + "Btn"));
    StepFrames(1);
    ASSERT_THAT(Layers(), ElementsAre("BubbleBuyDialog"));
    EXPECT_EQ(LastRequest().arg1, static_cast<int>(c.kind));
    EXPECT_EQ(LastRequest().arg2, c.price);
    EXPECT_THAT(reports.StatisticsOf("bubble_propbuy_show"), ElementsAre(std::string(c.object) + "||" +
                                                                          std::to_string(kLevel + 1)));
    EXPECT_EQ(launcher().firstBubble()->superPower(), SuperPower::None) << "nothing is put on the bow";
  }
  EXPECT_EQ(launcher().BombCount() + launcher().BeamCount() + launcher().PinwheelCount() + launcher().BrushCount(), 0);
  EXPECT_EQ(launcher().bubbleCount(), 20);
}

TEST_F(EmitterBoosterStockTest, ABoughtBoosterIsAddedAndPressedAtOnce) {
  StartLevel();
  // The last argument asks for the press: the bomb is added and used within this call, so the
  // stock is back at 0 before a frame runs. With false, as below, nothing is pressed.
  launcher().SetSpecialBubbleCount(static_cast<int>(BubbleBuyType::Bomb), 1, true);
  EXPECT_EQ(launcher().BombCount(), 0) << "taken from the stock at once";
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(launcher().firstBubble()->superPower(), SuperPower::Bomb);
  // Kinds that are no booster add nothing.
  launcher().SetSpecialBubbleCount(static_cast<int>(BubbleBuyType::TenBubbles), 3, false);
  launcher().SetSpecialBubbleCount(9, 3, false);
  EXPECT_EQ(launcher().BombCount() + launcher().BeamCount() + launcher().PinwheelCount() + launcher().BrushCount(), 0);
}

TEST_F(EmitterBoosterStockTest, AGrantWrittenToTheStoredStockDuringALevelIsKept) {
  Prefs::Instance().SetInt(PrefsKeyDef::BEAM_COUNT, 1);
  StartLevel();
  EXPECT_EQ(launcher().BeamCount(), 1) << "read at the level start";
  // A reward that adds to the stored key while the level runs.
  Prefs::Instance().SetInt(PrefsKeyDef::BEAM_COUNT, 4);
  EXPECT_EQ(launcher().BeamCount(), 4);
  // The counter follows the stored value although no launcher setter was called.
  EXPECT_EQ(launcher().beamCountText->text(), "4");
  ASSERT_TRUE(launcher().UseBeamBubble());
  // 4 - 1 = 3. A launcher working from the 1 it read at the start would have stored 0 and lost the
  // grant.
  EXPECT_EQ(Prefs::Instance().GetInt(PrefsKeyDef::BEAM_COUNT, -1), 3) << "the launcher's change keeps the grant";
}

TEST_F(EmitterBoosterStockTest, TheCountersShowTheStockOrThePlusBadge) {
  StartLevel();
  launcher().SetPinwheelCount(2);
  EXPECT_TRUE(launcher().pinwheelCountText->gameObject()->activeSelf());
  EXPECT_EQ(launcher().pinwheelCountText->text(), "2");
  EXPECT_FALSE(launcher().pinwheelPlus->activeSelf());
  launcher().SetPinwheelCount(0);
  EXPECT_FALSE(launcher().pinwheelCountText->gameObject()->activeSelf());
  EXPECT_TRUE(launcher().pinwheelPlus->activeSelf());
}

TEST_F(EmitterBoosterStockTest, TenMovesRefillAtOnceAndAContinueRestartsWithAFullBar) {
  // With a single move only the head bubble exists, so the second place is empty.
  Start(1, {std::vector<int>(11, 1), std::vector<int>(11, 2)});
  EXPECT_EQ(launcher().secondBubble(), nullptr);
  // Rounds may already have ended by now, so the later check compares with this count and not with
  // zero.
  const int rounds = events[EventDef::EVENT_ROUND_END];
  launcher().AddBubbleCount(10);
  EXPECT_EQ(launcher().bubbleCount(), 11);
  ASSERT_TRUE(StepUntilAiming());
  EXPECT_NE(launcher().secondBubble(), nullptr) << "the queue fills at once";
  EXPECT_EQ(events[EventDef::EVENT_ROUND_END], rounds) << "no new round";

  // Out of moves: the continue restarts the loop and fills the beam bar.
  ASSERT_TRUE(PlayUntilLayer());
  ASSERT_THAT(Layers(), ElementsAre("BubbleBuyDialog"));
  launcher().Continue(Emitter::kContinueMoves);
  EXPECT_EQ(launcher().beamBubbleCount, GameView::EnergyBeam_TotalCount);
  ASSERT_TRUE(StepUntilAiming());
  // The moves had run out, so the count is exactly what the continue granted.
  EXPECT_EQ(launcher().bubbleCount(), 5);
}

TEST_F(EmitterBoosterStockTest, TheRoleBarFillsOnlyWithARoleAndNotFromItsOwnBubbles) {
  StartLevel();
  launcher().UpdateRoleSkillEnergy(12, false, true);
  EXPECT_EQ(launcher().roleSkillBubbleCount, 0) << "the Fox has no role skill";

  hooks().currentRole = [] { return EmitterRole::Hedgehog; };
  // The board is made again after the hook changes, so that the launcher starts out with the new
  // role.
  RemakeBoard(false);
  StartLevel();
  launcher().AddRoleSkillCount(5, SuperPower::Pierce);
  EXPECT_EQ(launcher().roleSkillBubbleCount, 0) << "a pierce shot adds nothing";
  launcher().AddRoleSkillCount(5, SuperPower::None);
  launcher().UpdateRoleSkillEnergy(30, false, true);
  // 5 + 30 would be 35, but the bar stops at 30, which is worth one skill.
  EXPECT_EQ(launcher().roleSkillBubbleCount, 30);
  EXPECT_EQ(launcher().roleSkillCount, 1);
  StepFrames(30);
  EXPECT_FLOAT_EQ(launcher().roleSkillProgress->fillAmount(), 1.f);
  EXPECT_TRUE(launcher().UseRoleSkill());
  EXPECT_EQ(launcher().roleSkillBubbleCount, 0);
  EXPECT_FALSE(launcher().UseRoleSkill()) << "an empty bar refuses silently";
  // Unlike the other boosters, an empty role bar opens no purchase dialog.
  EXPECT_TRUE(Layers().empty());
}

}  // namespace
}  // namespace bubble::test
