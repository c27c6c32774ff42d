// The event pieces on the board: where a level puts the free coin, the golden egg's hammer and the
// ladybugs; the coin's and the hammer's release when their bubble leaves the board (once), what
// they open, pay and count; the ladybug's states driven by its animation events, and that no
// piece waits for ever on an event that never comes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Bubble.h"
#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "core/resources/AnimationEvent.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/World.h"
#include "obstacles/BubbleRender.h"
#include "obstacles/CoinRender.h"
#include "obstacles/HammerRender.h"
#include "obstacles/HammerRenderMove.h"
#include "obstacles/ScorpionRender.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/PlayFlowFixture.h"

namespace bubble::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// The level these tests write and then play. The reports name it 9004, one higher than the number
// passed to Play.
constexpr int kPieceLevel = 9003;
// Goes into the level text as a number, in the specialEffectTypes list of each stone cell.
constexpr int kStone = 3;  // obstacle kind

// Long enough for any release, crawl or death state and its grace (seconds of frames).
constexpr int kStateFrames = 60;

// Replaces the game's hooks with ones that answer from the fields below and record what they were
// asked. The placing hooks are asked while a level starts, so a test changes the answers before it
// calls Play.
class EventPiecesTest : public PlayFlowFixture {
 protected:
  EventPiecesTest() {
    // Counts the question even when the answer is no, so a test can tell that the offer was asked
    // for from whether a coin was placed.
    hooks().canShowCoinBubble = [this] {
      ++coinAsks;
      return coinAllowed;
    };
    hooks().coinBubbleOffersLeft = [] { return 3; };
    // The reason reported when the coin is not allowed; it shows up as the leading 2 in the
    // refusal report.
    hooks().coinBubbleRefusal = [] { return GameView::kCoinFailPaid; };
    hooks().canShowHammer = [this](int) { return hammerAllowed; };
    hooks().hammerPopped = [this] { ++hammersCounted; };
    hooks().showCoinBubbleOffer = [this](int coins, GameView*) { offers.push_back(coins); };
    hooks().canCollectItems = [](int) { return true; };
    // Keeps the candidates and the wanted number without placing a ladybug, so the test sees the
    // whole choice the view offers.
    hooks().placeCollectItems = [this](const std::vector<Bubble*>& bubbles, int count, bool) {
      ladybugPlaces = bubbles;
      ladybugCount = count;
    };
  }

  /// A level of 12 rows: three plain rows on top, then nine rows of stones with plain bubbles
  /// only in the last row's first `plainAtFoot` cells.
  void WritePieceLevel(int plainAtFoot) {
    // Builds the cells row by row, 12 x 11 = 132 of them, with a comma before each but the first.
    // With plainAtFoot = 2, the plain cells are the 33 of rows 0 to 2 plus (11, 0) and (11, 1);
    // the other 97 are stones.
    std::string cells;
    for (int row = 0; row < 12; ++row)
      for (int col = 0; col < 11; ++col) {
        const bool plain = row < 3 || (row == 11 && col < plainAtFoot);
        cells += std::string(cells.empty() ? "" : ",") +
                 (plain ? R"({"colors":[3]})" : R"({"colors":[2],"specialEffectTypes":[)" + std::to_string(kStone) + "]}");
      }
    assets.WriteLevelText(kPieceLevel, R"({"moves":20,"stars":[100,200,300],"animals":0,"colCount":11,"stagedBubbles":[)" +
                                           cells + "]}");
  }

  std::vector<Bubble*> Bubbles() const {
    std::vector<Bubble*> all;
    for (int row = 0; row < view->rowCount(); ++row)
      for (int col = 0; col < view->colCount(); ++col)
        if (Bubble* b = view->GetBubbleAtCell(row, col)) all.push_back(b);
    return all;
  }
  // Returns the first match from the top row down, left to right, or null. The predicate is a
  // plain function pointer, so a lambda passed here cannot capture anything.
  Bubble* Find(bool (*pred)(const Bubble*)) const {
    for (Bubble* b : Bubbles())
      if (pred(b)) return b;
    return nullptr;
  }
  // Looks at the bubble's direct children only and gives null when none carries the piece. Once a
  // piece is released it hangs elsewhere, so fetch it before the bubble leaves the board.
  template <class Piece>
  static Piece* PieceOf(const Bubble* b) {
    for (const auto& child : b->gameObject()->children())
      if (auto* p = child->GetComponent<Piece>()) return p;
    return nullptr;
  }

  /// A plain bubble carrying a piece made from its template.
  Bubble* Carrying(const char* piece, int row = 2, int col = 3) {
    // Attaches the piece but sets neither the coin nor the hammer flag; a test that needs the
    // bubble to act as one sets the flag itself.
    Bubble* b = Place(row, col, {Color::Red});
    EXPECT_TRUE(b->AddNormalRender(piece));
    return b;
  }

  bool coinAllowed = true;
  bool hammerAllowed = true;
  int coinAsks = 0;
  int hammersCounted = 0;
  // The coin amounts passed to the offer hook, in order, so the size tells how many times an offer
  // was opened.
  std::vector<int> offers;
  std::vector<Bubble*> ladybugPlaces;
  int ladybugCount = 0;
  LogCapture log;
};

// Exactly two bubbles qualify for two pieces, so each must get one; which gets which is left open.
// The last nine of the twelve rows are rows 3 to 11, which shuts out the plain rows 0 to 2.
TEST_F(EventPiecesTest, TheCoinAndTheHammerTakeDistinctPlainBubblesOfTheLowestRowsAndNoLadybugStartsOnThem) {
  WritePieceLevel(2);
  Play(0, kPieceLevel);
  StepFrames(1);

  Bubble* coin = Find([](const Bubble* b) { return b->coinFlag(); });
  Bubble* hammer = Find([](const Bubble* b) { return b->hammerFlag(); });
  ASSERT_TRUE(coin && hammer);
  EXPECT_NE(coin, hammer);
  EXPECT_THAT((std::vector<Bubble*>{coin, hammer}),
              UnorderedElementsAre(view->GetBubbleAtCell(11, 0), view->GetBubbleAtCell(11, 1)))
      << "the plain rows on top lie above the last nine rows; stones are no candidates";
  // The amount may differ from run to run, so only its range is checked.
  EXPECT_GE(coin->adCoin, 1);
  EXPECT_LE(coin->adCoin, 3);
  EXPECT_TRUE(PieceOf<CoinRender>(coin));
  EXPECT_TRUE(PieceOf<HammerRender>(hammer));
  EXPECT_EQ(hammer->adCoin, 0);

  EXPECT_EQ(ladybugCount, 4);
  EXPECT_FALSE(ladybugPlaces.empty());
  for (Bubble* b : ladybugPlaces) {
    EXPECT_NE(b, coin);
    EXPECT_NE(b, hammer);
  }
  // The cell (5, 5) holds a stone, so the rule for ladybugs is wider than the one for the coin and
  // the hammer.
  EXPECT_THAT(ladybugPlaces, Contains(view->GetBubbleAtCell(5, 5))) << "ladybugs may sit on obstacle bubbles";
  EXPECT_THAT(reports.StatisticsOf("bubble_bonus_appear"), ::testing::ElementsAre("||9004"));
}

// No plain bubble lies in the last nine rows, and the 33 above them do not help. The refusal is
// reported as reason 4, the same number the tag table below turns into the text seen in the event.
TEST_F(EventPiecesTest, WithoutAPlaceNeitherIsPlacedTheReportSaysWhyAndTheOffersIntervalStillStarted) {
  WritePieceLevel(0);
  Play(0, kPieceLevel);
  StepFrames(1);
  EXPECT_FALSE(Find([](const Bubble* b) { return b->coinFlag() || b->hammerFlag(); }));
  EXPECT_EQ(coinAsks, 1) << "the offer is asked before the candidates are looked at";
  EXPECT_THAT(reports.StatisticsOf("bubble_bonus_disappear"), ::testing::ElementsAre("4||9004"));
  EXPECT_THAT(reports.events, Contains(HasSubstr("bonus_appear_result=0,bonus_appear_fail=没有放置位置,bonus_type=0")));
}

// Two good places exist, so only the hooks' answers keep the pieces away. The list holds exactly
// one report: the refused hammer adds none under this name.
TEST_F(EventPiecesTest, AnOfferThatMayNotBeMadeIsReportedWithItsReasonAndTheLevelPlaysWithoutIt) {
  coinAllowed = false;
  hammerAllowed = false;
  WritePieceLevel(2);
  Play(0, kPieceLevel);
  StepFrames(1);
  EXPECT_FALSE(Find([](const Bubble* b) { return b->coinFlag() || b->hammerFlag(); }));
  EXPECT_THAT(reports.StatisticsOf("bubble_bonus_disappear"), ::testing::ElementsAre("2||9004"));
}

struct FailTag {
  int reason;
  int offersLeft;
  bool challenge;
  const char* tag;
};

// Reason 4 appears three times to show the order of the checks: with offers left it gets its own
// tag, with none left the daily limit wins, and on a challenge level that tag wins over both. A
// reason without a tag, such as 7, is shown with its number.
TEST_F(EventPiecesTest, EachReasonHasItsTagAndTheFirstLineThatAppliesWins) {
  const FailTag cases[] = {
      {0, 3, false, "CD中"},      {1, 3, false, "没解锁"},       {2, 3, false, "付费用户"},
      {3, 3, false, "没有网络"},  {4, 3, false, "没有放置位置"}, {7, 3, false, " 未知原因(7)"},
      {4, 0, false, "每日次数无"}, {4, 0, true, "未设定"},
  };
  for (const FailTag& c : cases) {
    hooks().coinBubbleOffersLeft = [&c] { return c.offersLeft; };
    hub().challengeLevel = c.challenge;
    EXPECT_EQ(GameView::SwitchADCoinFail(c.reason), c.tag) << "reason " << c.reason;
  }
  // The last case leaves the flag raised, so it is lowered again before the test ends.
  hub().challengeLevel = false;
}

// How a coin or hammer bubble leaves the board.
enum class Leave { Pop, Drop };

// Two ways of leaving, each with and without the animation's end event, make four runs.
class CoinRelease : public EventPiecesTest, public ::testing::WithParamInterface<std::tuple<Leave, bool>> {};

TEST_P(CoinRelease, TheFreedCoinHoldsTheRoundUntilItsOfferHidesAndOpensItOnce) {
  const auto [how, withEvent] = GetParam();
  Place(0, 3, {Color::Blue});
  Bubble* coin = Carrying("CoinRender", 1, 3);
  coin->SetCoinFlag(true);
  coin->adCoin = 2;
  CoinRender* piece = PieceOf<CoinRender>(coin);
  ASSERT_TRUE(piece && piece->animEvent);
  // Removing the component cuts off the event that normally ends the release, so the piece has to
  // end by itself and log a warning.
  if (!withEvent) world.DestroyImmediate(piece->animEvent.get());  // the release's end never comes
  // True means the round has nothing to wait for. The release lowers the flag and CoinBubbleEnd
  // raises it again.
  view->round.coinBubbleFlag = true;

  if (how == Leave::Pop) {
    coin->DestroySelf();
  } else {
    // The coin at (1, 3) hangs from this blue bubble alone, so taking it away leaves the coin
    // loose for BubbleDrop.
    view->RemoveBubbleFromCell(view->GetBubbleAtCell(0, 3));
    view->BubbleDrop();
  }
  EXPECT_FALSE(view->round.coinBubbleFlag);
  EXPECT_TRUE(piece->released());
  EXPECT_EQ(piece->gameObject()->parent(), view->boardObject()) << "it stays on screen as its bubble goes";
  EXPECT_TRUE(offers.empty()) << "the offer opens at the release's end";

  StepFrames(kStateFrames);
  EXPECT_EQ(offers, std::vector<int>{2});
  EXPECT_FALSE(view->round.coinBubbleFlag) << "the round waits while the offer is open";
  // The hook only records the offer, so the test has to report its closing itself.
  view->CoinBubbleEnd();
  EXPECT_TRUE(view->round.coinBubbleFlag);

  // Waits past the dropped bubble's own removal, which must not release the coin a second time.
  StepFrames(6 * 60);  // a dropped bubble is removed 5 s after its drop
  EXPECT_EQ(offers.size(), 1u) << "released once";
  EXPECT_EQ(CountRoots("CoinRender(Clone)"), 0);
  if (!withEvent) {
    EXPECT_THAT(log.Texts(engine::LogLevel::Warning), Contains(HasSubstr("end event did not come")));
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, CoinRelease,
                         ::testing::Combine(::testing::Values(Leave::Pop, Leave::Drop), ::testing::Bool()),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores and must
                           // differ, hence names such as PoppedWithoutItsEvent.
                           return std::string(std::get<0>(info.param) == Leave::Pop ? "Popped" : "Dropped") +
                                  (std::get<1>(info.param) ? "" : "WithoutItsEvent");
                         });

// With no piece there is no release to wait for: the offer is open when DestroySelf returns,
// without a single frame stepped.
TEST_F(EventPiecesTest, ACoinBubbleWithoutItsPieceStillOpensItsOffer) {
  Bubble* coin = Place(1, 3, {Color::Red});
  coin->SetCoinFlag(true);
  coin->adCoin = 3;
  coin->DestroySelf();
  EXPECT_EQ(offers, std::vector<int>{3});
}

TEST_F(EventPiecesTest, TheFreedHammerCountsOnceAndFliesIntoTheScoreBarsSlot) {
  GameScoreManager* bar = GameScoreManager::Instance();
  engine::GameObject* slot = world.CreateObject("HammerSlot");
  slot->SetPosition({3.f, 9.f});
  bar->hammer = slot;
  engine::GameObject* picture = world.CreateObject("HammerPicture");
  picture->SetParent(slot);
  bar->hammerImg = picture->AddComponent<engine::Image>();
  // Starts hidden, so that finding it active later proves the arrival switched it on.
  picture->SetActive(false);

  Bubble* hammer = Carrying("HammerRender");
  hammer->SetHammerFlag(true);
  HammerRender* piece = PieceOf<HammerRender>(hammer);
  hammer->DestroySelf();
  // The second call must find the hammer already released and leave the count at one.
  hammer->DestroySelf();
  EXPECT_EQ(hammersCounted, 1) << "counted at its release, once";
  ASSERT_TRUE(piece->released());

  HammerRenderMove* flying = nullptr;
  // Steps one frame at a time to catch the flying hammer soon after it appears. It may hang under
  // the slot already or still under the released piece's parent, so both places are searched.
  for (int i = 0; i < kStateFrames && !flying; ++i) {
    StepFrames(1);
    flying = slot->GetComponentInChildren<HammerRenderMove>(true);
    if (!flying && piece->ended()) flying = piece->gameObject()->parent()->GetComponentInChildren<HammerRenderMove>(true);
  }
  ASSERT_TRUE(flying) << "the release's end sends a flying hammer";
  // The flying hammer removes itself later, so a handle is needed to see it go; the raw pointer
  // would dangle.
  engine::Handle<HammerRenderMove> fly(flying);
  StepFrames(50);  // 0.1 s wait and 0.5 s flight
  ASSERT_TRUE(fly);
  EXPECT_TRUE(fly->arrived());
  EXPECT_EQ(fly->gameObject()->parent(), slot);
  EXPECT_TRUE(picture->activeSelf()) << "the slot shows its hammer";
  StepFrames(70);
  EXPECT_FALSE(fly) << "gone a second after it arrived";
  EXPECT_EQ(hammersCounted, 1);
}

// A sweep differs from a pop or a drop: the bubbles go without a release, so nothing flies, no
// offer opens and the round's flag stays up. The hammer is still counted for the player.
TEST_F(EventPiecesTest, ACoinOrHammerSweptAwayWithItsRowOpensNoOfferAndSendsNoHammerButTheHammerCounts) {
  Place(0, 3, {Color::Blue});
  Bubble* coin = Carrying("CoinRender", 1, 3);
  coin->SetCoinFlag(true);
  coin->adCoin = 2;
  Bubble* hammer = Carrying("HammerRender", 1, 5);
  hammer->SetHammerFlag(true);
  view->round.coinBubbleFlag = true;

  view->ClearRow(1);  // a Christmas row sweep, and the end sweep row by row
  StepFrames(kStateFrames);
  EXPECT_EQ(view->GetBubbleAtCell(1, 3), nullptr);
  EXPECT_TRUE(offers.empty()) << "no offer pops up over the sweep";
  EXPECT_TRUE(view->round.coinBubbleFlag) << "nothing waits for it";
  EXPECT_EQ(hammersCounted, 1);
  EXPECT_EQ(world.FindObjectOfType<HammerRenderMove>(true), nullptr);
  EXPECT_EQ(world.FindObjectOfType<CoinRender>(true), nullptr);
  EXPECT_EQ(world.FindObjectOfType<HammerRender>(true), nullptr);
}

// Neither bubble has its flag set, so the pieces must react to the start event themselves.
TEST_F(EventPiecesTest, ALevelStartShowsTheWaitingPiecesStates) {
  Bubble* coin = Carrying("CoinRender", 2, 3);
  Bubble* hammer = Carrying("HammerRender", 2, 5);
  EventDispatcher::TriggerEvent(EventDef::EVENT_GAME_START);
  CoinRender* c = PieceOf<CoinRender>(coin);
  EXPECT_TRUE(c->animator->IsInState(CoinRender::kWaiting));
  // Stops the test here if the list is short, since the next lines index it.
  ASSERT_EQ(c->effects.size(), 2u);
  EXPECT_TRUE(c->effects[0]->activeSelf());
  EXPECT_FALSE(c->effects[1]->activeSelf());
  EXPECT_TRUE(PieceOf<HammerRender>(hammer)->animator->IsInState(HammerRender::kWaiting));
}

// --- ladybugs ---

// Whether a ladybug goes with its bubble: on a hit or a drop, except that a diamond keeps it
// through a hit.
struct CatchCase {
  const char* name;
  bool diamond;
  Leave how;
  bool caught;
};

// The bubble only carries the ladybug flag and no ladybug object; what is checked is whether the
// collect hook is called for it.
class LadybugCatch : public EventPiecesTest, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(LadybugCatch, TheLadybugOfAHitOrDroppedBubbleIsCaughtUnlessADiamondTakesTheHit) {
  const CatchCase c = GetParam();
  std::vector<Bubble*> caught;
  hooks().collectItem = [&caught](Bubble* b) { caught.push_back(b); };
  Place(0, 3, {Color::Blue});
  BubbleModel model = Model({Color::Red});
  // The diamond takes a hit in the bubble's place but does nothing against a drop, so the same
  // bubble gives different results in the two diamond cases.
  if (c.diamond) model.specialEffectTypes = {BubbleModel::SpecialEffectType::Diamond};
  Bubble* b = view->CreateBubbleAtCell(1, 3, model);
  b->SetScorpionFlag(true);

  if (c.how == Leave::Pop) {
    b->TakeHit(Place(2, 3, {Color::Red}), SuperPower::None);
  } else {
    view->RemoveBubbleFromCell(view->GetBubbleAtCell(0, 3));
    view->BubbleDrop();
  }
  // Comparing whole lists also fails if the same bubble is reported twice.
  EXPECT_EQ(caught, c.caught ? std::vector<Bubble*>{b} : std::vector<Bubble*>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, LadybugCatch,
                         ::testing::Values(CatchCase{"PlainHit", false, Leave::Pop, true},
                                           CatchCase{"DiamondHit", true, Leave::Pop, false},
                                           CatchCase{"DiamondDrop", true, Leave::Drop, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class LadybugTest : public EventPiecesTest {
 protected:
  /// A ladybug shown on (row, col), its clips frozen so only the events a test fires move it.
  ScorpionRender* Ladybug(int row, int col) {
    view->viewportTop = 100.f;  // every row of the test's board is on screen
    view->viewportBottom = -100.f;
    Bubble* b = view->GetBubbleAtCell(row, col);
    engine::GameObject* piece = b->AddScorpionRender();
    auto* s = piece->GetComponent<ScorpionRender>();
    s->SetParent(b);
    s->Show(true);
    // At speed zero the clips do not advance, so they cannot fire their own events in the middle
    // of a check.
    s->animator->speed = 0.f;
    return s;
  }
  // The first event starts the crawl of a moving ladybug; the second, fired below, makes a chased
  // one vanish.
  void FireFirst(ScorpionRender* s) { s->animEvent->OnAnimationEventTrigger(); }
  void FireSecond(ScorpionRender* s) { s->animEvent->OnAnimationEventTrigger1(); }
};

// The move has two stages. The flag and the parent pass to the neighbour at once, while the
// picture keeps its place as an offset from the new parent; the event then lets that offset shrink
// to zero.
TEST_F(LadybugTest, ItAppearsAndCrawlsToAFreeNeighbourWhenItsMoveCallsTheCrawl) {
  FillRows(0, 1, Color::Red);
  ScorpionRender* s = Ladybug(0, 0);
  EXPECT_TRUE(s->animator->IsInState(ScorpionRender::kAppear));
  Bubble* from = s->parent();
  s->Move();
  Bubble* to = s->parent();
  ASSERT_NE(to, from);
  EXPECT_FALSE(from->scorpionFlag());
  EXPECT_TRUE(to->scorpionFlag());
  EXPECT_TRUE(s->animator->IsInState(ScorpionRender::kMove));
  const engine::Vec2 start = s->gameObject()->localPosition();
  EXPECT_GT(start.Length(), 0.5f) << "it keeps its place on screen under the new bubble";
  StepFrames(5);
  EXPECT_TRUE(s->crawlPending()) << "the crawl waits for the clip's event";
  EXPECT_EQ(s->gameObject()->localPosition(), start);
  FireFirst(s);
  StepFrames(25);
  EXPECT_LT(s->gameObject()->localPosition().Length(), 1e-3f) << "at the new bubble's centre";
}

// The two bubbles are each other's only neighbour and both carry a ladybug, so there is nowhere to
// go and the state must not change.
TEST_F(LadybugTest, WithoutAFreeNeighbourItStaysAndPlaysNothing) {
  Place(0, 0, {Color::Red});
  Place(0, 1, {Color::Red});
  ScorpionRender* s = Ladybug(0, 0);
  Ladybug(0, 1);
  Bubble* from = s->parent();
  s->Move();
  EXPECT_EQ(s->parent(), from);
  EXPECT_TRUE(s->animator->IsInState(ScorpionRender::kAppear));
}

TEST_F(LadybugTest, AChasedLadybugVanishesAtItsSecondEventAndAMissingEventEndsItAfterItsClip) {
  // The second pass leaves the event out. The clip is frozen as well, so the end must come from a
  // wait that does not depend on the clip advancing.
  for (bool fired : {true, false}) {
    SCOPED_TRACE(fired ? "fired" : "never fired");
    FillRows(0, 0, Color::Red);
    ScorpionRender* s = Ladybug(0, 4);
    engine::Handle<ScorpionRender> handle(s);
    Bubble* b = s->parent();
    s->Remove();
    EXPECT_TRUE(s->animator->IsInState(ScorpionRender::kDie));
    EXPECT_TRUE(s->destroyEffect->activeSelf());
    StepFrames(2);
    EXPECT_TRUE(b->scorpionFlag()) << "it sits there until it vanishes";
    if (fired) {
      FireSecond(s);
      EXPECT_FALSE(b->scorpionFlag());
      // Vanishing only hides the picture; the object itself stays for about another second, which
      // is what the handle check waits for.
      EXPECT_FALSE(s->animator->gameObject()->activeSelf());
    } else {
      StepFrames(kStateFrames);
      EXPECT_FALSE(b->scorpionFlag()) << "its clip's length ended it";
    }
    StepFrames(70);
    EXPECT_FALSE(handle) << "gone a second after it vanished";
    // Empties the row and steps a frame so that the next pass starts on a clean board.
    view->ClearBubbles();
    StepFrames(1);
  }
}

TEST_F(LadybugTest, ACaughtLadybugFliesToTheCounterAndCountsWhenItArrives) {
  GameScoreManager* bar = GameScoreManager::Instance();
  engine::GameObject* slot = world.CreateObject("LadybugSlot");
  slot->SetPosition({0.f, 9.f});
  bar->scorpion = slot;
  bar->ShowScorpionCount(0);
  FillRows(0, 0, Color::Red);
  ScorpionRender* s = Ladybug(0, 4);
  engine::Handle<ScorpionRender> handle(s);
  Bubble* b = s->parent();
  s->Collect();
  // All the ties to the bubble are cut at once, before the flight. That is why destroying the
  // bubble a few lines later does not take the ladybug with it.
  EXPECT_FALSE(b->scorpionFlag());
  EXPECT_EQ(s->parent(), nullptr);
  EXPECT_EQ(s->gameObject()->parent(), slot);
  EXPECT_TRUE(s->collectEffect->activeSelf());
  b->DestroySelf();
  StepFrames(30);  // showing its catch, then flying
  ASSERT_TRUE(handle) << "it left its bubble";
  EXPECT_EQ(bar->currentScorpionCount, 0);
  // The count is still 0 after 30 frames and 1 after 55, so it follows the arrival and not the
  // catch.
  StepFrames(25);
  EXPECT_EQ(bar->currentScorpionCount, 1);
  EXPECT_TRUE(s->getEffect->activeSelf());
  // A second catch after the arrival must neither raise the count nor keep the ladybug from being
  // removed.
  s->Collect();
  StepFrames(70);
  EXPECT_FALSE(handle);
  EXPECT_EQ(bar->currentScorpionCount, 1) << "caught once";
}

}  // namespace
}  // namespace bubble::test
