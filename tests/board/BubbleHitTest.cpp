/*
 * Hits on bubbles are driven through the real board, with scripted obstacles that answer as told
 * and log what they were asked. A typical test places a bubble, attaches probes, calls TakeHit
 * with an unplaced shot, then compares the shared log with flags, cells, colour counts and
 * explosion objects. Together they pin the order of a hit: shield questions, early reactions, the
 * bubble's own blast, late reactions. The rest covers attaching obstacles, building and
 * recolouring renders, factory naming and sprite lookup. Round flags are set by hand before a hit,
 * because a flag proves something only if its earlier value is known.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/ColorBubble.h"
#include "board/ColorBubbleHelper.h"
#include "board/ColorSprite.h"
#include "board/Factory.h"
#include "board/LevelFlowHooks.h"
#include "engine/SortingGroup.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "obstacles/BubbleObstacle.h"
#include "tests/fixtures/BoardFixture.h"
#include "tests/fixtures/LogCapture.h"

namespace bubble::test {
namespace {

// An obstacle that records the questions it is asked, and whether its bubble was already being
// removed at that moment.
class ProbeObstacle : public BubbleObstacle {
 public:
  // The answers are read at the moment of the hit, so a test can change them between two hits on
  // one bubble.
  bool shield = false;
  bool earlyAnswer = false;
  bool lateAnswer = false;
  bool earlyRemovesBubble = false;
  std::vector<std::string>* log = nullptr;

  // A null source is never shielded against, whatever the switch says, so a test of shielding has
  // to pass a real shot.
  bool Shielding(Bubble* source) override {
    Note("shield");
    return shield && source != nullptr;
  }
  // The entry is written before the bubble is destroyed, so a probe that removes its own bubble
  // still logs "early(present)"; the removal first shows in a later entry.
  bool EarlyTakeHit(Bubble*) override {
    Note("early");
    if (earlyRemovesBubble) DestroyBubble();
    return earlyAnswer;
  }
  bool LateTakeHit(Bubble*) override {
    Note("late");
    return lateAnswer;
  }

 private:
  // An empty handle and an object that is still there but marked for destruction both count as
  // removed. Without a log the probe answers silently.
  void Note(const std::string& what) {
    Bubble* b = bubble.get();
    const bool gone = !b || b->gameObject()->IsDestroying();
    if (log) log->push_back(what + (gone ? "(removed)" : "(present)"));
  }
};

class BubbleHitTest : public BoardFixture {
 protected:
  // Priority is set before attaching, since AttachObstacle refuses a second obstacle of the same
  // priority. The helper expects success, so a test of a refusal has to build its obstacle by
  // hand. Answers may be set on the returned probe afterwards, as long as that happens before the
  // hit.
  ProbeObstacle* Probe(Bubble* b, int priority) {
    engine::GameObject* o = world.CreateObject("Probe");
    auto* probe = o->AddComponent<ProbeObstacle>();
    probe->priority = priority;
    probe->log = &log;
    EXPECT_TRUE(b->AttachObstacle(probe));
    return probe;
  }
  // The shot gets its model before its power and is never put in a cell, so cell checks after a
  // hit concern the victim alone.
  Bubble* Shot(SuperPower power) {
    Bubble* shot = Factory::Instance()->CreateBubble()->GetComponent<Bubble>();
    shot->SetBubbleModel(Model({Color::Blue}));
    shot->UpgradeBubble(power);
    return shot;
  }
  // One list for all probes of a test, so entries of different obstacles keep their true order.
  // Entries carry no probe name; tests tell probes apart by count and position.
  std::vector<std::string> log;
};

// Neither probe shields, so both are asked twice before the blast. The first answers true to its
// early question and leaves the list, so five entries result instead of six: two shield, two
// early, and one late from the second probe, which already sees the bubble removed.
TEST_F(BubbleHitTest, UnshieldedHitAsksEarlyThenBlastsThenAsksLate) {
  Bubble* victim = Place(0, 3, {Color::Red});
  ProbeObstacle* first = Probe(victim, 1);
  first->earlyAnswer = true;  // leaves the list after its early reaction
  Probe(victim, 2);
  // Cleared first, so that finding it true afterwards proves this hit raised it.
  view->round.blastFlag = false;

  victim->TakeHit(Shot(SuperPower::None), SuperPower::None);

  EXPECT_EQ(log, (std::vector<std::string>{"shield(present)", "shield(present)", "early(present)", "early(present)",
                                           "late(removed)"}));
  EXPECT_TRUE(victim->destroyFlag);
  EXPECT_TRUE(view->round.blastFlag);
  EXPECT_EQ(view->GetBubbleAtCell(0, 3), nullptr);
  EXPECT_EQ(Count(Color::Red), 0);
  EXPECT_EQ(victim->obstacles()->size(), 1u);
  EXPECT_EQ(CountRoots("GeneralExplosion(Clone)"), 1);
}

// With the shield up, the early question is skipped and no blast follows, so the log holds two
// entries. The true late answer takes the obstacle off the list, which leaves the bubble open to
// the next hit.
TEST_F(BubbleHitTest, AShieldedBubbleStaysAndOnlyReactsLate) {
  Bubble* victim = Place(1, 1, {Color::Green});
  ProbeObstacle* chain = Probe(victim, 1);
  chain->shield = true;
  chain->lateAnswer = true;  // a chain losing its last lock
  victim->SetScorpionFlag(true);
  std::vector<Bubble*> caught;
  // The hook is shared state and captures a local by reference, so it must be reset before this
  // test returns; otherwise a later collection would write to a dead vector.
  LevelFlowHooks::Shared().collectItem = [&caught](Bubble* b) { caught.push_back(b); };

  victim->TakeHit(Shot(SuperPower::None), SuperPower::None);

  EXPECT_EQ(log, (std::vector<std::string>{"shield(present)", "late(present)"}));
  EXPECT_FALSE(victim->gameObject()->IsDestroying());
  EXPECT_EQ(view->GetBubbleAtCell(1, 1), victim);
  EXPECT_TRUE(victim->obstacles()->empty());
  EXPECT_EQ(caught, std::vector<Bubble*>{victim}) << "the critter goes although the bubble stays";
  LevelFlowHooks::Reset();
}

// Uses the plain BubbleObstacle rather than a probe, because the default shielding answer is what
// is being checked: yes to a shot without power, no to a bomb.
TEST_F(BubbleHitTest, BaseObstacleShieldsPlainHitsButNotPowers) {
  Bubble* victim = Place(0, 0, {Color::Red});
  engine::GameObject* o = world.CreateObject("Base");
  auto* base = o->AddComponent<BubbleObstacle>();
  base->priority = 3;
  ASSERT_TRUE(victim->AttachObstacle(base));
  EXPECT_TRUE(victim->IsShielded(Shot(SuperPower::None)));
  EXPECT_FALSE(victim->IsShielded(Shot(SuperPower::Bomb)));
  EXPECT_FALSE(Place(0, 1, {Color::Red})->IsShielded(Shot(SuperPower::None))) << "no obstacles, no shield";
}

// The coin flag serves as a tell-tale: a bubble's own removal releases the bonus piece and clears
// it, as the two-colour test shows. Here it starts true and must stay true, and destroyFlag must
// stay false, because the obstacle got there first.
TEST_F(BubbleHitTest, AnEarlyReactionThatRemovesTheBubbleIsNotFollowedByASecondRemoval) {
  Bubble* victim = Place(2, 2, {Color::Yellow});
  victim->SetCoinFlag(true);
  ProbeObstacle* probe = Probe(victim, 1);
  probe->earlyRemovesBubble = true;
  view->round.coinBubbleFlag = true;

  victim->TakeHit(Shot(SuperPower::Bomb), SuperPower::Bomb);

  EXPECT_TRUE(victim->gameObject()->IsDestroying());
  EXPECT_EQ(CountRoots("BombExplosion(Clone)"), 0) << "no self blast after the obstacle removed its bubble";
  EXPECT_FALSE(victim->destroyFlag);
  EXPECT_TRUE(view->round.coinBubbleFlag)
      << "the obstacle's removal releases no bonus piece; no second removal did either";
  EXPECT_EQ(Count(Color::Yellow), 0);
  EXPECT_EQ(log.back(), "late(removed)") << "late reactions still reach a bubble removed this frame";
  // The cell is checked after a frame has passed, once the destroyed object has had time to leave
  // the board.
  StepFrames(1);
  EXPECT_EQ(view->GetBubbleAtCell(2, 2), nullptr);
}

// Two equal bomb hits on one bubble differ only in the probe's switch. The first leaves the bubble
// standing without an explosion; the second removes it, so the removal can come only from the
// obstacle.
TEST_F(BubbleHitTest, APowerHitOnAColourlessBubbleLeavesItToItsObstacle) {
  Bubble* stone = view->CreateBubbleAtCell(0, 5, BubbleModel{});
  ProbeObstacle* probe = Probe(stone, 1);
  stone->TakeHit(Shot(SuperPower::Bomb), SuperPower::Bomb);
  EXPECT_FALSE(stone->gameObject()->IsDestroying()) << "a colourless bubble is never removed by its own blast";
  EXPECT_EQ(CountRoots("BombExplosion(Clone)"), 0);

  probe->earlyRemovesBubble = true;
  stone->TakeHit(Shot(SuperPower::Bomb), SuperPower::Bomb);
  EXPECT_TRUE(stone->gameObject()->IsDestroying());
  EXPECT_EQ(view->GetBubbleAtCell(0, 5), nullptr);
}

// The number of explosions follows the colours, two here, while the removal and the bonus release
// belong to the bubble and happen once.
TEST_F(BubbleHitTest, ATwoColourBubbleHitByABombShowsTwoExplosionsAndGoesOnce) {
  Bubble* pair = Place(3, 4, {Color::Red, Color::Blue});
  ASSERT_TRUE(pair->AddNormalRender("CoinRender"));
  pair->SetCoinFlag(true);
  view->round.coinBubbleFlag = true;
  pair->TakeHit(Shot(SuperPower::Bomb), SuperPower::Bomb);
  EXPECT_EQ(CountRoots("BombExplosion(Clone)"), 2);
  EXPECT_FALSE(view->round.coinBubbleFlag) << "its bonus piece was released";
  EXPECT_EQ(Count(Color::Red), 0);
  EXPECT_EQ(Count(Color::Blue), 0);

  // A second removal of the same bubble does nothing.
  view->round.coinBubbleFlag = true;
  // Both flags are put back to the values a removal would change, so a repeated DestroySelf that
  // did any work would show in at least one of them.
  view->round.blastFlag = false;
  pair->DestroySelf();
  EXPECT_TRUE(view->round.coinBubbleFlag);
  EXPECT_FALSE(view->round.blastFlag);
}

// SelfBlast does not remove the bubble at once but waits on effectEnd. Three frames with the flag
// down change nothing; one frame after it rises, the cell is empty.
TEST_F(BubbleHitTest, TheShotRemovesItselfOnlyOnceItsEffectHasEnded) {
  Bubble* shot = Place(4, 4, {Color::Green});
  shot->effectEnd = false;
  shot->SelfBlast(SuperPower::None, false);
  StepFrames(3);
  EXPECT_FALSE(shot->gameObject()->IsDestroying());
  EXPECT_EQ(view->GetBubbleAtCell(4, 4), shot);
  shot->effectEnd = true;
  StepFrames(1);
  EXPECT_EQ(view->GetBubbleAtCell(4, 4), nullptr);
}

TEST_F(BubbleHitTest, MarkingVictimsSkipsShieldedOnesAndMarksTheShot) {
  Bubble* open = Place(0, 0, {Color::Red});
  Bubble* locked = Place(0, 1, {Color::Red});
  Probe(locked, 1)->shield = true;
  Bubble* shot = Shot(SuperPower::None);
  // The first ring holds a null entry on purpose: rings may contain empty places and marking has
  // to pass over them. The shot is in neither ring, yet it is marked too.
  shot->InitDestroyList(std::vector<Bubble::BubbleList>{{open, nullptr}, {locked}});
  EXPECT_TRUE(open->clearFlag);
  EXPECT_FALSE(locked->clearFlag);
  EXPECT_TRUE(shot->clearFlag);
}

// The refused obstacle's object is destroyed by the attempt, so a caller must not go on using it
// after a false return. The first obstacle keeps its place.
TEST_F(BubbleHitTest, ASecondObstacleOfOnePriorityIsRefused) {
  LogCapture logs;
  Bubble* b = Place(0, 0, {Color::Red});
  ProbeObstacle* first = Probe(b, 4);
  engine::GameObject* o = world.CreateObject("Second");
  auto* second = o->AddComponent<ProbeObstacle>();
  second->priority = 4;
  EXPECT_FALSE(b->AttachObstacle(second));
  EXPECT_EQ(b->obstacles()->size(), 1u);
  EXPECT_EQ(b->FindObstacleWithPriority(4), first);
  EXPECT_TRUE(o->IsDestroying());
  EXPECT_EQ(logs.Texts(engine::LogLevel::Warning), (std::vector<std::string>{"重复"}));
}

// Each further obstacle lies 0.1 nearer: -0.1 for the first, -0.2 for the second.
TEST_F(BubbleHitTest, ObstaclesSitNearerOneAfterAnotherAndReplaceModeRemovesTheRender) {
  Bubble* b = Place(0, 0, {Color::Red});
  ASSERT_TRUE(b->HasRenderObject());
  ProbeObstacle* a = Probe(b, 1);
  engine::GameObject* o = world.CreateObject("Cover");
  auto* cover = o->AddComponent<ProbeObstacle>();
  cover->priority = 2;
  // Set before attaching, because the attachment itself is what takes the bubble's render away.
  cover->renderMode = BubbleObstacle::RenderMode::Replace;
  ASSERT_TRUE(b->AttachObstacle(cover));
  EXPECT_FLOAT_EQ(a->gameObject()->z(), -0.1f);
  EXPECT_FLOAT_EQ(cover->gameObject()->z(), -0.2f);
  EXPECT_EQ(cover->bubble.get(), b);
  EXPECT_EQ(cover->gameObject()->parent(), b->gameObject());
  EXPECT_FALSE(b->HasRenderObject());
}

// A failed lookup must leave no trace on the bubble: the obstacle list stays null rather than
// becoming an empty list.
TEST_F(BubbleHitTest, AMissingObstacleTemplateIsReportedByName) {
  LogCapture logs;
  Bubble* b = Place(0, 0, {Color::Red});
  EXPECT_EQ(b->AddObstacle("NoSuchObstacle"), nullptr);
  ASSERT_EQ(logs.Count(engine::LogLevel::Error), 1);
  EXPECT_NE(logs.Texts(engine::LogLevel::Error)[0].find("Bubbles/NoSuchObstacle"), std::string::npos);
  EXPECT_EQ(b->obstacles(), nullptr);
}

TEST_F(BubbleHitTest, KindsWithoutAnObstacleClassAreSkippedQuietly) {
  LogCapture logs;
  BubbleModel m = Model({Color::Red});
  m.specialEffectTypes = {BubbleModel::SpecialEffectType::None};
  Bubble* b = view->CreateBubbleAtCell(0, 0, m);
  EXPECT_EQ(b->obstacles(), nullptr);
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);
}

// The render has to be child 0 of the bubble, and its halves are found by the names "Left" and
// "Right", so renaming either in the template breaks the colouring.
TEST_F(BubbleHitTest, BuildingGivesTheColourRenderAndTheBubbleDrawingOrder) {
  Bubble* b = Place(0, 0, {Color::Red, Color::Blue});
  engine::GameObject* render = b->renderObject();
  ASSERT_NE(render, nullptr);
  EXPECT_EQ(b->gameObject()->GetChild(0), render);
  EXPECT_FLOAT_EQ(render->localScale().x, 1.056f);
  auto* left = render->Find("Left")->GetComponent<engine::SpriteRenderer>();
  auto* right = render->Find("Right")->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(left->sprite(), ColorBubble::LoadSidedColorSprite(Color::Red, true)) << "the first colour on the left";
  EXPECT_EQ(right->sprite(), ColorBubble::LoadSidedColorSprite(Color::Blue, false));
  EXPECT_EQ(left->sprite()->name().find("Red_Left") != std::string::npos, true);
  EXPECT_EQ(b->gameObject()->GetComponent<engine::SortingGroup>()->sortingOrder(), GameView::BUBBLE_SORTING_ORDER);

  Bubble* power = Factory::Instance()->CreateBubble()->GetComponent<Bubble>();
  power->Build(SuperPower::Bomb);
  EXPECT_EQ(power->superPower(), SuperPower::Bomb);
  ASSERT_NE(power->effect(), nullptr);
  EXPECT_EQ(power->effect()->name(), "Bomb(Clone)");
  EXPECT_EQ(power->renderObject()->name(), "SpecialBubble(Clone)");
}

// The colour count goes 2, 1, 1, 2, then a refused 3. Going from one colour to another keeps the
// render object, which the pointer comparison proves, and changes just its sprite.
TEST_F(BubbleHitTest, RecolouringSwapsRendersOnlyWhenTheColourCountChanges) {
  Bubble* b = Place(0, 0, {Color::Red, Color::Blue});
  b->ChangeToColors({Color::Green});
  ASSERT_NE(b->renderObject(), nullptr);
  EXPECT_EQ(b->renderObject()->name(), "SoleColor(Clone)");
  EXPECT_EQ(b->bubbleModel().colors, (std::vector<Color>{Color::Green}));

  engine::GameObject* sole = b->renderObject();
  b->ChangeColors(Color::Purple);
  EXPECT_EQ(b->renderObject(), sole);
  EXPECT_EQ(sole->GetComponent<engine::SpriteRenderer>()->sprite(), ColorBubble::LoadSoleColorSprite(Color::Purple));

  b->ChangeToColors({Color::Yellow, Color::Orange});
  EXPECT_EQ(b->renderObject()->name(), "DualColor(Clone)");
  b->ChangeToColors({Color::Red, Color::Green, Color::Blue});  // any other length does nothing
  EXPECT_EQ(b->bubbleModel().colors, (std::vector<Color>{Color::Yellow, Color::Orange}));
}

// Names are compared relative to the count read first, since building the fixture may already have
// used up numbers.
TEST_F(BubbleHitTest, TheFactoryNumbersItsBubbles) {
  Factory* factory = Factory::Instance();
  ASSERT_NE(factory, nullptr);
  const int before = factory->count;
  EXPECT_EQ(factory->CreateBubble()->name(), "bubble" + std::to_string(before + 1));
  EXPECT_EQ(factory->CreateBubble()->name(), "bubble" + std::to_string(before + 2));
}

// The same colour is listed twice with different sprites; the lookup must give the later one, and
// null for a colour that is not listed.
TEST(ColorSpriteTest, LaterPairsReplaceEarlierOnesAndMissingColoursGiveNone) {
  ColorSprite set;
  auto a = engine::Sprite::White();
  auto b = engine::Sprite::Load("UIRes/default");
  set.color2sprites = {{BubbleModel::Color::Red, a}, {BubbleModel::Color::Red, b}};
  EXPECT_EQ(set.GetSprite(BubbleModel::Color::Red), b);
  EXPECT_EQ(set.GetSprite(BubbleModel::Color::Blue), nullptr);
}

}  // namespace
}  // namespace bubble::test
