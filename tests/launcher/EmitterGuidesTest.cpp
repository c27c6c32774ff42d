// The launcher's first-time guides (each on its level, once per installation), the moving finger,
// the swap hint, the role-skill hints, the obstacle guide line and the idle animations.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/GameTables.h"
#include "core/tables/ObstacleGuideData.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "launcher/FingerMove.h"
#include "tests/fixtures/LauncherFixture.h"
#include "ui/widgets/GuideMask.h"

namespace bubble::test {
namespace {

// Checks the launcher's hints and idle looks with a clock that the tests move by hand. Frames and
// clock are separate: StepFrames runs the animations and the finger's rest, while AdvanceSeconds
// moves the time that the idle checks and the length of an aim are measured by. The once-only
// state of the guides lives in Prefs, so a test sets or removes the key first and then starts the
// level or remakes the board that reads it.
class EmitterGuidesTest : public LauncherFixture {
 protected:
  EmitterGuidesTest() {
    auto owned = std::make_unique<engine::ManualClock>(1710072000000);
    // Install takes over ownership, so the plain pointer is taken before the move. It stays usable
    // until the destructor installs null.
    clock = owned.get();
    engine::Clock::Install(std::move(owned));
    GameData::currentLanguage = Language::English;
    // Loaded once the language is set, because the tests compare whole English sentences.
    GameTables::LoadLanguageTable();
  }
  ~EmitterGuidesTest() override { engine::Clock::Install(nullptr); }

  // Two rows of two colours: a straight shot never clears the level.
  void StartAt(int order) {
    // The same level file serves every order. The guides look at the order given to Play and not
    // at the board.
    assets.WriteLevel(kLevel, 20, {std::vector<int>(11, 1), std::vector<int>(11, 2)});
    Play(order, kLevel);
    ASSERT_TRUE(StepUntilAiming());
  }
  // Seconds of idle play, one idle check each, counting the puzzled looks.
  int IdleChecks(int seconds) {
    int doubts = 0;
    for (int i = 0; i < seconds; ++i) {
      clock->AdvanceSeconds(1.0);
      launcher().CheckIntervalTime();
      if (BigState() == "Big_doubt") {
        ++doubts;
        // Puts the character back to idle at once. Otherwise one look would still be showing at
        // the next check and be counted again.
        launcher().bigAnim->Play("Big_idle");
      }
    }
    return doubts;
  }

  engine::ManualClock* clock = nullptr;
};

// StartGuide works its flag out anew at each call, so a flag raised by one call is down again
// after a replay. The stored key is what makes a guide appear once.
TEST_F(EmitterGuidesTest, EachLevelGuideIsArmedOnItsLevelOncePerInstallation) {
  struct Case {
    const char* key;
    int order;
    bool Emitter::*flag;
    bool finger;  // armed each round by ShowFingerGuide rather than at the level start
  };
  const Case cases[] = {{PrefsKeyDef::NEEDFINGERGUIDE, 0, &Emitter::needShowFingerGuide, true},
                        {PrefsKeyDef::NEEDBOMBGUIDE, 1, &Emitter::needShowBombGuide, false},
                        {PrefsKeyDef::NEEDBEAMGUIDE, 2, &Emitter::needShowBeamGuide, false},
                        {PrefsKeyDef::NEEDSWITCHGUIDE, 3, &Emitter::needShowSwitchGuide, false}};
  Prefs& prefs = Prefs::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Removed for each row and not once up front: the bomb row also tries order 2, the beam
    // guide's own level, which can use up the beam key before its row begins.
    prefs.RemoveKey(c.key);  // a fresh installation
    auto arm = [&](int order) {
      PrefsHelper::Instance().SetCurrentLevelId(order);
      if (c.finger) launcher().ShowFingerGuide();
      else launcher().StartGuide();
      return launcher().*(c.flag);
    };
    // The wrong level comes first: it must neither raise the flag nor use up the key, or the right
    // level would show nothing.
    EXPECT_FALSE(arm(c.order + 1)) << "another level";
    EXPECT_TRUE(prefs.GetBool(c.key, true)) << "still due";
    EXPECT_TRUE(arm(c.order));
    EXPECT_FALSE(prefs.GetBool(c.key, true)) << "stored in the same step";
    EXPECT_FALSE(arm(c.order)) << "a replay shows it no more";
  }
}

TEST_F(EmitterGuidesTest, TheSwapHintShowsItsTextOnceAndHidesAtTheNextSetUp) {
  StartAt(3);
  engine::GameObject* hint = launcher().switchGuideObj.get();
  ASSERT_TRUE(hint);
  EXPECT_TRUE(hint->activeSelf()) << "shown by the level's set-up";
  EXPECT_EQ(launcher().switchGuideText->text(), "Tap the launcher to swap the next two bubbles.");
  // The flag is already down while the hint is visible, so the next ShowSwitchGuide finds nothing
  // due and hides it.
  EXPECT_FALSE(launcher().needShowSwitchGuide);
  launcher().ShowSwitchGuide();
  EXPECT_FALSE(hint->activeSelf());
}

TEST_F(EmitterGuidesTest, TheFingerStrokesOutAndBackRestsTwoSecondsAndEndsAtThePress) {
  // A missing key counts as due, so the guide is armed whatever an earlier test stored.
  Prefs::Instance().RemoveKey(PrefsKeyDef::NEEDFINGERGUIDE);
  StartAt(0);
  ASSERT_TRUE(launcher().needShowFingerGuide);
  engine::GameObject* finger = launcher().guideFinger.get();
  FingerMove* move = finger->GetComponent<FingerMove>();
  StepFrames(2);
  const engine::Vec2 start = finger->position();
  EXPECT_TRUE(finger->activeSelf());
  EXPECT_GT(ShownDots(), 5) << "the aim line follows the finger";
  EXPECT_EQ(BigState(), "Big_aim");
  StepFrames(30);
  EXPECT_GT(finger->position().x, start.x + 1.f) << "stroking out";
  int frames = 0;
  // The limit of 600 frames, 10 s, turns a stroke that never ends into a failed assertion instead
  // of an endless loop.
  while (!move->pause && frames < 600) {
    StepFrames(1);
    ++frames;
  }
  ASSERT_TRUE(move->pause);
  EXPECT_NEAR(finger->position().x, start.x, 0.2f) << "out and back";
  EXPECT_FALSE(finger->activeSelf());
  EXPECT_EQ(ShownDots(), 0) << "no line while resting";
  // The 2 s rest is bracketed: still resting after 110 frames (1.83 s), moving again after 125
  // (2.08 s).
  StepFrames(110);
  EXPECT_TRUE(move->pause) << "resting for 2 s";
  StepFrames(15);
  EXPECT_FALSE(move->pause);
  EXPECT_TRUE(finger->activeSelf());

  Press(FromBow({-1.f, 4.f}));
  EXPECT_FALSE(launcher().needShowFingerGuide);
  EXPECT_FALSE(finger->activeSelf());
  Release(FromBow({-1.f, 4.f}));
  // From 20 moves to 19: the press that ends the guide is not swallowed but goes on as an aim.
  EXPECT_EQ(launcher().bubbleCount(), 19) << "the press aimed and shot as usual";
}

// Each hint has its own stored key: a Dog that has charged but never used its skill gets only the
// use hint. The Fox gets neither, even with both keys unset.
TEST_F(EmitterGuidesTest, RoleHintsAreArmedForTheHedgehogAndDogUntilTheirFirstChargeAndUse) {
  struct Case {
    EmitterRole role;
    bool charged;
    bool used;
    bool chargeGuide;
    bool uniqueGuide;
  };
  const Case cases[] = {{EmitterRole::Fox, false, false, false, false},
                        {EmitterRole::Hedgehog, false, false, true, true},
                        {EmitterRole::Dog, true, false, false, true},
                        {EmitterRole::Hedgehog, true, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.role));
    Prefs::Instance().SetBool(PrefsKeyDef::EMITTER_ROLE_FIRST_CHARGE, c.charged);
    Prefs::Instance().SetBool(std::string(PrefsKeyDef::EMITTER_ROLE_FIRST_USE_PREFIX) + "Hedgehog", c.used);
    Prefs::Instance().SetBool(std::string(PrefsKeyDef::EMITTER_ROLE_FIRST_USE_PREFIX) + "Dog", c.used);
    // The lambda refers to the current row, so it is valid only as long as the cases array. The
    // keys and the role are in place before RemakeBoard because the new launcher arms its hints
    // from them.
    hooks().currentRole = [&c] { return c.role; };
    RemakeBoard(false);
    EXPECT_EQ(launcher().chargeGuide, c.chargeGuide);
    EXPECT_EQ(launcher().uniqueGuide, c.uniqueGuide);
  }
  // The last row left a Hedgehog on the launcher, so this is that role's skill name.
  EXPECT_EQ(launcher().GetCurrentRoleText(), "Spike Shot");
  hooks().currentRole = [] { return EmitterRole::Dog; };
  // The last row stored the Dog's skill as used, which would keep the hint away.
  Prefs::Instance().SetBool(std::string(PrefsKeyDef::EMITTER_ROLE_FIRST_USE_PREFIX) + "Dog", false);
  RemakeBoard(false);
  EXPECT_EQ(launcher().uniqueSkillDesc->text(), "Tap your helper to use Kite Flight!");
}

TEST_F(EmitterGuidesTest, TheObstacleGuideLineWalksItsTargetsWhileShotsFollowIt) {
  StartAt(0);
  auto& table = ObstacleGuideData::Instance().dataMap;
  // The table is shared by the whole process, so a copy is kept and put back for the tests that
  // follow.
  const auto shipped = table;
  table.clear();
  ObstacleGuideData::Instance().LoadFromText(R"({"excel": [{"id": 9101, "guideLineIndex": 1}]})");
  launcher().CheckObstacleGuide();
  ASSERT_TRUE(launcher().needObstacleGuide);
  // guideLineIndex counts from 1: index 1 picks the first group, which holds two targets.
  ASSERT_EQ(launcher().obstacleGuideObj.size(), 2u) << "the first group's targets";

  launcher().ShowObstacleGuide();
  ASSERT_TRUE(launcher().needObstacleGuideLine);
  EXPECT_EQ(launcher().currentGuideObj.get(), launcher().obstacleGuideObj[0].get());
  StepFrames(2);
  EXPECT_TRUE(launcher().guideLine->activeSelf()) << "drawn every frame";
  // A shot 4 degrees off keeps the guide for the next target; 6 degrees off ends it.
  auto turned = [](engine::Vec2 v, float degrees) {
    const float r = degrees * 3.14159265f / 180.f;
    return engine::Vec2{v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
  };
  launcher().CheckUserAngle(turned(launcher().dirGuide, 4.f), launcher().dirGuide);
  EXPECT_TRUE(launcher().needObstacleGuide);
  // The next target is chosen here and not in CheckUserAngle, which only decides whether the guide
  // goes on.
  launcher().ShowObstacleGuide();
  EXPECT_EQ(launcher().currentGuideObj.get(), launcher().obstacleGuideObj[1].get());
  // Turned to the other side this time. With 4 degrees accepted and 6 refused, the limit lies
  // between them.
  launcher().CheckUserAngle(turned(launcher().dirGuide, -6.f), launcher().dirGuide);
  EXPECT_FALSE(launcher().needObstacleGuide);
  launcher().ShowObstacleGuide();
  EXPECT_FALSE(launcher().needObstacleGuideLine);

  // A row naming a group the launcher does not hold gives a guide without targets.
  table.clear();
  ObstacleGuideData::Instance().LoadFromText(R"({"excel": [{"id": 9101, "guideLineIndex": 9}]})");
  launcher().CheckObstacleGuide();
  // Put back as soon as CheckObstacleGuide has read the test row; the calls below work from what
  // the launcher has already taken.
  table = shipped;
  EXPECT_TRUE(launcher().obstacleGuideObj.empty());
  // With no target to point at, the guide must end itself instead of reaching into an empty list.
  launcher().ShowObstacleGuide();
  EXPECT_FALSE(launcher().needObstacleGuide);
}

TEST_F(EmitterGuidesTest, IdleLooksComeAfterFiveSecondsWithGrowingGapsAndATouchResetsThem) {
  StartAt(5);
  // The launcher's own timer is stopped so that IdleChecks makes the only checks, and then the
  // count starts from zero.
  launcher().StopCheckTime();
  launcher().ResetIntervalTime();
  // Scripted values make the tosses certain. Forty are more than the 20 checks that follow.
  engine::Random::Shared().ScriptInts(std::deque<int>(40, 1));  // every coin toss says yes
  EXPECT_EQ(IdleChecks(4), 0) << "none before 5 s";
  EXPECT_EQ(IdleChecks(1), 1);
  EXPECT_EQ(launcher().intervalTime, 15) << "the next gap: 10 s longer than the 5 s waited";
  EXPECT_EQ(IdleChecks(14), 0);
  // The 15th second after the first look. The gap then grows again, from 15 to 25.
  EXPECT_EQ(IdleChecks(1), 1);
  EXPECT_EQ(launcher().intervalTime, 25);

  Press(FromBow({0.f, -3.f}));  // below the bow: no aim, but a touch
  Release(FromBow({0.f, -3.f}));
  EXPECT_EQ(launcher().intervalTime, 0);
  engine::Random::Shared().ScriptInts(std::deque<int>(40, 0));  // coin tosses say no
  // Eight seconds are past the first 5 s mark, so only the tosses hold the look back.
  EXPECT_EQ(IdleChecks(8), 0) << "the count starts again, and the coin may keep saying no";
  engine::Random::Shared().ScriptInts({});

  // The timer runs by itself once a second from the end of the level's set-up.
  launcher().StartCheckTime();
  engine::Random::Shared().ScriptInts(std::deque<int>(200, 1));
  int doubts = 0;
  // Each round moves the clock one second and runs 60 frames, keeping both kinds of time in step.
  // Twelve seconds cover the first look, while the second could come no earlier than about 20 s.
  for (int second = 0; second < 12; ++second) {
    clock->AdvanceSeconds(1.0);
    for (int frame = 0; frame < 60; ++frame) {
      StepFrames(1);
      if (BigState() == "Big_doubt") {
        ++doubts;
        launcher().bigAnim->Play("Big_idle");
      }
    }
  }
  engine::Random::Shared().ScriptInts({});
  EXPECT_EQ(doubts, 1) << "the first look after 5 or 6 s, the next not before 15 s later";
}

TEST_F(EmitterGuidesTest, ADropMakesTheBigCharacterHappyOrTiredAfterALongAim) {
  StartAt(5);
  launcher().PlayBigHappy(true);
  EXPECT_EQ(BigState(), "Big_happy");
  launcher().bigAnim->Play("Big_idle");
  // Cleared by hand so that the small drop is judged as if after a quick aim.
  launcher().playTired = false;
  launcher().PlayBigHappy(false);
  EXPECT_EQ(BigState(), "Big_idle") << "after a quick aim a small drop plays nothing";
  Press(FromBow({-1.f, 4.f}));
  // The clock moves between press and release, so the launcher measures an aim of 5 s without
  // running 300 frames.
  clock->AdvanceSeconds(5.0);
  Release(FromBow({-1.f, 4.f}));
  EXPECT_TRUE(launcher().playTired);
  launcher().PlayBigHappy(false);
  EXPECT_EQ(BigState(), "Big_tired");
}

}  // namespace
}  // namespace bubble::test
