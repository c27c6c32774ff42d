// The launcher characters on the homeland screen: each state (locked, free, hired, chosen,
// cooling down) with its button and countdown, the views following a hire that runs out while the
// screen shows, and the idle animation's cycle on a seeded generator, driven by its clip events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prefs/PrefsKeyDef.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Random.h"
#include "map/homeland/HomelandAnimationEvent.h"
#include "map/homeland/HomelandRole.h"
#include "map/homeland/HomelandRoleController.h"
#include "tests/map/HomelandScreenFixture.h"

namespace bubble {
namespace {

constexpr std::int64_t kHireSeconds = 86400;      // the shipped Hedgehog row
constexpr std::int64_t kHedgehogCoolDown = 43200;

class HomelandRoleTest : public test::HomelandScreenFixture {
 protected:
  HomelandRoleTest() {
    Store().SetBool(PrefsKeyDef::HOMELAND_WELCOME, true);
    Store().SetBool(PrefsKeyDef::HOMELAND_GUIDE, true);
  }
  HomelandRole* Role(EmitterRole role) { return layer->GetRole(role); }
  /// Finished upgrades for a reward tier whose rewards were given before.
  void Tier(int tier) {
    Model().upgradeCount = tier * HomelandManager::kUpgradesPerTier;
    for (int t = 1; t <= tier; ++t) Store().SetBool(PrefsKeyDef::COMPONENT_UPGRADE_COUNT_PREFIX + std::to_string(t), true);
  }
  /// What a character's view shows: "hidden", or its button ("none", "choose", or the price) and
  /// its countdown ("" when hidden).
  std::string Shown(EmitterRole role) {
    HomelandRole* view = Role(role);
    if (!Active(view->gameObject())) return "hidden";
    std::string button = "none";
    if (Active(view->hireBtn))
      button = Active(view->donutIcon) ? view->hireCost->text()
                                       : view->hireCost->text() == Text("Homeland_Role_Hire") ? "choose" : "?";
    const std::string countdown = Active(view->cooldown->gameObject()) ? view->cooldown->text() : "";
    return button + " " + countdown;
  }
  void HiredSecondsAgo(EmitterRole role, std::int64_t seconds) {
    Store().SetString(PrefsKeyDef::ROLE_HIRE_TIME_PREFIX + HomelandManager::RoleName(role), std::to_string(Now() - seconds));
  }
};

TEST_F(HomelandRoleTest, EachCharacterStateShowsItsButtonAndCountdown) {
  struct Case {
    const char* name;
    int tier;
    std::int64_t hedgehogHiredAgo;  // -1: never hired
    EmitterRole chosen;
    std::string fox, hedgehog, dog;
  };
  const std::vector<Case> cases{
      {"before the first tier", 0, -1, EmitterRole::Fox, "none ", "hidden", "hidden"},
      {"the Hedgehog unlocked", 1, -1, EmitterRole::Fox, "none ", "200 ", "hidden"},
      {"hired, the Fox chosen", 1, 1, EmitterRole::Fox, "none ", "choose 23:59:59", "hidden"},
      {"hired and chosen", 1, 3600, EmitterRole::Hedgehog, "choose ", "none 23:00:00", "hidden"},
      {"cooling down", 1, kHireSeconds + 600, EmitterRole::Hedgehog, "none ", "none 11:50:00", "hidden"},
      {"free again", 1, kHireSeconds + kHedgehogCoolDown, EmitterRole::Fox, "none ", "200 ", "hidden"},
      {"the Dog unlocked", 4, -1, EmitterRole::Fox, "none ", "200 ", "400 "},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tier(c.tier);
    if (c.hedgehogHiredAgo >= 0) HiredSecondsAgo(EmitterRole::Hedgehog, c.hedgehogHiredAgo);
    else Store().RemoveKey(PrefsKeyDef::ROLE_HIRE_TIME_PREFIX + std::string("Hedgehog"));
    Store().SetInt(PrefsKeyDef::USER_EMITTER_SKIN, static_cast<int>(c.chosen));
    // As the screen shows again: each view reads the model afresh.
    for (EmitterRole role : {EmitterRole::Fox, EmitterRole::Hedgehog, EmitterRole::Dog}) Role(role)->OnHide();
    layer->ResetRolesState(Model().GetCurrentRole());
    EXPECT_EQ(Shown(EmitterRole::Fox), c.fox);
    EXPECT_EQ(Shown(EmitterRole::Hedgehog), c.hedgehog);
    EXPECT_EQ(Shown(EmitterRole::Dog), c.dog);
  }
}

TEST_F(HomelandRoleTest, EachButtonChoosesOrOffersTheHire) {
  Tier(1);
  SetDonuts(500);
  Open();
  // A free Hedgehog: the offer, paid by its Hire.
  Tap("BottomBtns/Role_Hedgehog/Hedgehog");
  EXPECT_EQ(Message(), "Hire Hedgehog to sit on your launcher and help you?");
  TapOnTop("HomelandTipsDialog/Panel/Hire");
  EXPECT_EQ(Donuts(), 300);
  EXPECT_EQ(Model().GetCurrentRole(), EmitterRole::Hedgehog);
  EXPECT_EQ(Shown(EmitterRole::Hedgehog), "none 24:00:00");
  EXPECT_EQ(Shown(EmitterRole::Fox), "choose ");

  // The Fox and the hired Hedgehog are chosen at no cost.
  Tap("BottomBtns/Role_Fox/Fox");
  EXPECT_EQ(Model().GetCurrentRole(), EmitterRole::Fox);
  EXPECT_EQ(Shown(EmitterRole::Hedgehog).substr(0, 6), "choose");
  Tap("BottomBtns/Role_Hedgehog/Hedgehog");
  EXPECT_EQ(Model().GetCurrentRole(), EmitterRole::Hedgehog);
  EXPECT_EQ(Donuts(), 300);
  EXPECT_EQ(Top(), "Homeland");
}

TEST_F(HomelandRoleTest, AHireThatRunsOutWhileTheScreenShowsTurnsIntoItsCoolDown) {
  Tier(1);
  HiredSecondsAgo(EmitterRole::Hedgehog, kHireSeconds - 2);
  Store().SetInt(PrefsKeyDef::USER_EMITTER_SKIN, static_cast<int>(EmitterRole::Hedgehog));
  Open();
  ASSERT_EQ(Shown(EmitterRole::Hedgehog), "none 00:00:02");
  RunSeconds(4);
  // The launcher went back to the Fox; the Hedgehog counts down its rest.
  EXPECT_EQ(Model().GetCurrentRole(), EmitterRole::Fox);
  EXPECT_EQ(Shown(EmitterRole::Fox), "none ");
  EXPECT_EQ(Shown(EmitterRole::Hedgehog).substr(0, 5), "none ");
  EXPECT_NE(Shown(EmitterRole::Hedgehog), "none ") << "with its cool-down's countdown";

  // The cool-down ends on screen too: the hire is offered again.
  Closed(kHedgehogCoolDown - 10);
  layer->ResetRolesState(Model().GetCurrentRole());
  RunSeconds(12);
  EXPECT_EQ(Shown(EmitterRole::Hedgehog), "200 ");
}

TEST_F(HomelandRoleTest, HidingTheScreenStopsTheCountdownsAndTheIdleAnimation) {
  MakeLayer<test::RecLayer>("Other");
  Tier(1);
  HiredSecondsAgo(EmitterRole::Hedgehog, 10);
  Open();
  HomelandRole* hedgehog = Role(EmitterRole::Hedgehog);
  ASSERT_TRUE(hedgehog->IsInvoking(HomelandRole::kCountDownCall));
  HomelandRoleController* idle = hedgehog->controller.get();
  EXPECT_EQ(idle->lastAnim, HomelandRoleController::kHappy);
  manager->PushLayer("Other");
  RunUntilIdle();
  EXPECT_FALSE(hedgehog->IsInvoking(HomelandRole::kCountDownCall));
  EXPECT_TRUE(idle->lastAnim.empty());
  EXPECT_FALSE(idle->animator->enabled());
}

// The idle cycle alone: a character on the shipped animation, its clips' events relayed.
class HomelandIdleTest : public test::HomelandFixture {
 protected:
  HomelandIdleTest() {
    engine::GameObject* body = world.CreateObject("Character");
    for (const char* part : {"Body", "Flower", "Bubbles", "Zzz"}) world.CreateObject(part, body);
    animator = body->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load("Animations/Homeland/Role"));
    events = body->AddComponent<HomelandAnimationEvent>();
    idle = body->AddComponent<HomelandRoleController>();
    idle->animator = animator;
    idle->randomEvent = events;
    StepFrames(1);
  }
  std::string State() const { return animator->currentStateName(); }
  /// Steps until the animator enters `state`, so that none of its clip has played yet.
  bool StepUntilState(const std::string& state, int maxFrames) {
    for (int i = 0; i < maxFrames && State() != state; ++i) StepFrames(1);
    return State() == state;
  }
  void Fire(const char* event, int times = 1) {
    for (int i = 0; i < times; ++i) animator->FireEvent(event);
  }

  engine::Animator* animator = nullptr;
  HomelandAnimationEvent* events = nullptr;
  HomelandRoleController* idle = nullptr;
};

TEST_F(HomelandIdleTest, TheCyclePlaysHappyThenAToyThenDozesAndWakes) {
  engine::Random::Shared().ScriptFloats({8.f});   // the first play after 8 s
  engine::Random::Shared().ScriptInts({0, 12});   // the flower, 12 loops
  idle->OnShow();
  EXPECT_EQ(State(), "Big_happy");
  RunSeconds(7);
  EXPECT_EQ(State(), "Big_happy");
  ASSERT_TRUE(StepUntilState("Big_flower_appear", 90)) << "the play starts 8 s in";
  EXPECT_EQ(idle->randomCount, 12);

  Fire(HomelandAnimationEvent::kAwakeLoopEnd, 11);
  EXPECT_TRUE(idle->isRandom);
  EXPECT_EQ(State(), "Big_flower_appear");
  Fire(HomelandAnimationEvent::kAwakeLoopEnd);
  EXPECT_EQ(State(), "Big_flower_disappear");
  EXPECT_FALSE(idle->isRandom);

  Fire(HomelandAnimationEvent::kAwakeDisappearEnd);
  EXPECT_EQ(State(), "Big_doze_appear");
  Fire(HomelandAnimationEvent::kDozeLoopEnd, HomelandRoleController::kDozeLoops - 1);
  EXPECT_TRUE(idle->isSleeping);
  EXPECT_EQ(State(), "Big_doze_appear");
  Fire(HomelandAnimationEvent::kDozeLoopEnd);
  EXPECT_EQ(State(), "Big_doze_disappear");

  engine::Random::Shared().ScriptInts({1, 2});  // the bubbles, 2 loops
  Fire(HomelandAnimationEvent::kDozeDisappearEnd);
  EXPECT_EQ(State(), "Big_bubbles_appear");
  EXPECT_EQ(idle->randomCount, 2);
  EXPECT_FALSE(idle->isSleeping) << "awake again";
}

TEST_F(HomelandIdleTest, ATapWakesADozeOrInterruptsAPlay) {
  engine::Random::Shared().ScriptFloats({7.f});
  engine::Random::Shared().ScriptInts({1, 5});  // the bubbles, 5 loops
  idle->OnShow();
  idle->WakeUp();
  EXPECT_EQ(State(), "Big_happy") << "nothing to wake from";
  ASSERT_TRUE(StepUntilState("Big_bubbles_appear", 60 * 8));
  idle->WakeUp();
  EXPECT_EQ(State(), "Big_bubbles_appear") << "the first loop plays out";
  Fire(HomelandAnimationEvent::kAwakeLoopEnd);
  idle->WakeUp();
  EXPECT_EQ(State(), "Big_bubbles_click");

  Fire(HomelandAnimationEvent::kAwakeDisappearEnd);
  Fire(HomelandAnimationEvent::kDozeLoopEnd, 3);
  idle->WakeUp();
  EXPECT_EQ(State(), "Big_doze_disappear");
  EXPECT_FALSE(idle->isSleeping);
}

TEST_F(HomelandIdleTest, TheShippedClipsDriveTheWholeCycleOnASeededGenerator) {
  engine::Random::Shared().Seed(42);
  idle->OnShow();
  std::vector<std::string> visited{State()};
  // Long enough for the longest play (30 flower loops), the doze and the next play.
  for (int frame = 0; frame < 60 * 110; ++frame) {
    StepFrames(1);
    if (State() != visited.back()) visited.push_back(State());
  }
  ASSERT_GE(visited.size(), 6u);
  EXPECT_EQ(visited[0], "Big_happy");
  const std::string toy = visited[1] == "Big_flower_appear" ? "flower" : "bubbles";
  EXPECT_EQ(visited[1], "Big_" + toy + "_appear");
  EXPECT_EQ(visited[2], "Big_" + toy + "_disappear");
  EXPECT_EQ(visited[3], "Big_doze_appear");
  EXPECT_EQ(visited[4], "Big_doze_disappear");
  EXPECT_TRUE(visited[5] == "Big_flower_appear" || visited[5] == "Big_bubbles_appear") << visited[5];

  idle->OnHide();
  EXPECT_FALSE(animator->enabled());
  EXPECT_EQ(State(), "Big_happy") << "back to its first state";
}

}  // namespace
}  // namespace bubble
