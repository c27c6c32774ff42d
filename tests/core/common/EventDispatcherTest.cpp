/*
 * Pins down how listeners are added, removed and called by name. Most tests record calls as
 * strings in one list, so both the number and the order of calls can be compared. The dispatcher
 * is shared by the whole process, so the fixture empties it around each test; otherwise callbacks
 * holding references to a finished test's locals could still be called.
 */
#include "core/common/EventDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/common/EventDef.h"
#include "engine/World.h"

namespace bubble {
namespace {

class EventDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override { EventDispatcher::Reset(); }
  void TearDown() override { EventDispatcher::Reset(); }
  std::vector<std::string> calls;
};

TEST_F(EventDispatcherTest, UnknownOrEmptiedNamesDoNothing) {
  EventDispatcher::TriggerEvent("nobody");
  auto id = EventDispatcher::AddEventListener(EventDef::EVENT_ROUND_END, [this] { calls.push_back("x"); });
  EventDispatcher::RemoveEventListener(EventDef::EVENT_ROUND_END, id);
  EventDispatcher::TriggerEvent(EventDef::EVENT_ROUND_END);
  // Removing under a name that was never registered must be harmless, even with an id that
  // belonged to another name.
  EventDispatcher::RemoveEventListener("never-registered", id);
  EXPECT_TRUE(calls.empty());
}

// Gives the tests a member function to register. Such a listener is removed by naming the same
// object and method again, so no id has to be kept.
struct Listener {
  std::vector<std::string>* calls;
  void OnEvent() { calls->push_back("member"); }
};

TEST_F(EventDispatcherTest, ACallbackAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
  Listener l{&calls};
  EventDispatcher::AddEventListener("e", &l, &Listener::OnEvent);
  EventDispatcher::AddEventListener("e", &l, &Listener::OnEvent);
  EventDispatcher::TriggerEvent("e");
  EXPECT_EQ(calls.size(), 2u);
  EventDispatcher::RemoveEventListener("e", &l, &Listener::OnEvent);
  calls.clear();
  EventDispatcher::TriggerEvent("e");
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EventDispatcherTest, ChangesDuringAPostTakeEffectFromTheNextPost) {
  // The id is declared first and captured by reference, because the callback needs it and it is
  // only known once AddEventListener has returned. The first post comes after that.
  EventDispatcher::ListenerId self;
  self = EventDispatcher::AddEventListener("e", [&] {
    calls.push_back("self");
    EventDispatcher::RemoveEventListener("e", self);
    EventDispatcher::AddEventListener("e", [&] { calls.push_back("added"); });
  });
  EventDispatcher::AddEventListener("e", [&] { calls.push_back("second"); });
  EventDispatcher::TriggerEvent("e");
  // The first post runs the listeners it started with: removing "self" does not skip "second", and
  // "added" has to wait for the next post.
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "second"}));
  calls.clear();
  EventDispatcher::TriggerEvent("e");
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "added"}));
}

TEST_F(EventDispatcherTest, RemovalTakesTheLastOccurrence) {
  Listener l{&calls};
  EventDispatcher::AddEventListener("e", &l, &Listener::OnEvent);
  EventDispatcher::AddEventListener("e", [&] { calls.push_back("plain"); });
  EventDispatcher::AddEventListener("e", &l, &Listener::OnEvent);
  EventDispatcher::RemoveEventListener("e", &l, &Listener::OnEvent);
  EventDispatcher::TriggerEvent("e");
  // Registered as member, plain, member. Taking the last one leaves member before plain; taking
  // the first would leave plain before member.
  EXPECT_EQ(calls, (std::vector<std::string>{"member", "plain"}));
}

TEST_F(EventDispatcherTest, AnErrorStopsThePostAndReachesThePoster) {
  EventDispatcher::AddEventListener("e", [] { throw std::runtime_error("bad"); });
  EventDispatcher::AddEventListener("e", [&] { calls.push_back("after"); });
  // The exception passes through TriggerEvent to its caller, and listeners later in the order are
  // not called, so a throwing listener cuts off the others.
  EXPECT_THROW(EventDispatcher::TriggerEvent("e"), std::runtime_error);
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventDispatcherTest, ListenersOfDestroyedOwnersAreNeverCalled) {
  struct Obstacle : engine::Component {
    int rounds = 0;
    void OnRoundEnd() { ++rounds; }
  };
  engine::World world;
  engine::GameObject* o = world.CreateObject("obstacle");
  auto* obstacle = o->AddComponent<Obstacle>();
  // The component is its own owner here, while the lambda in the next line is tied to the object
  // passed as the last argument.
  EventDispatcher::AddEventListener(EventDef::EVENT_ROUND_END, obstacle, &Obstacle::OnRoundEnd);
  EventDispatcher::AddEventListener(EventDef::EVENT_ROUND_END, [&] { calls.push_back("owned"); }, o);
  EventDispatcher::TriggerEvent(EventDef::EVENT_ROUND_END);
  // The component is read before its object is destroyed, as the pointer is not valid afterwards.
  EXPECT_EQ(obstacle->rounds, 1);
  world.Destroy(o);
  // The step lets the requested destruction take place before the next post.
  world.Step(1.0 / 60);
  EventDispatcher::TriggerEvent(EventDef::EVENT_ROUND_END);
  // The one call is from the post before the destruction. The count of 0 below shows that dead
  // listeners are dropped from the list and not merely skipped.
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(EventDispatcher::ListenerCount(EventDef::EVENT_ROUND_END), 0u);
}

TEST_F(EventDispatcherTest, TheOneArgumentBusPassesItsArgument) {
  int sum = 0;
  EventDispatcherOf<int>::Bus().AddEventListener("n", [&](int v) { sum += v; });
  EventDispatcherOf<int>::Bus().TriggerEvent("n", 5);
  // The callback holds a reference to the local sum, so it must leave the shared bus before this
  // test returns.
  EventDispatcherOf<int>::Bus().Clear();
  EXPECT_EQ(sum, 5);
}

}  // namespace
}  // namespace bubble
