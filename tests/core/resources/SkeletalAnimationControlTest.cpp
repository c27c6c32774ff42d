/*
 * Steps small worlds frame by frame to pin down when a skeleton may be seen, and checks how clip
 * events travel to their listeners. A SpineController hides a skeleton when it is registered under
 * an animation name and shows it one frame after that animation first starts on it. An
 * AnimationEvent sits beside an Animator, takes the events fired there by name and hands them to
 * whoever joined the matching handler. The remaining tests cover fields read from templates and
 * tagged log lines, both judged by what reaches the log sink.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/common/ComponentEx.h"
#include "core/resources/AnimationEvent.h"
#include "core/resources/SpineController.h"
#include "core/resources/SpinePropertyNames.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"

namespace bubble {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Catches log lines for as long as it lives. The sink holds a pointer to this object, so it must
// not be copied or moved. The destructor sets an empty sink and not the earlier one, so captures
// can't be nested.
struct LogCapture {
  LogCapture() {
    // The text is copied because a view need not outlive the call.
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); });
  }
  ~LogCapture() { engine::Log::SetSink({}); }
  bool Has(engine::LogLevel level, std::string_view part) const {
    for (const auto& [l, text] : lines)
      if (l == level && text.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

class SpineControllerTest : public ::testing::Test {
 protected:
  // The shortest animation lasts 0.5 s, or 30 frames, and the tests step only a few, so no
  // animation runs out during a test. The data is filled first and then shared as const by all
  // skeletons.
  void SetUp() override {
    auto data = std::make_shared<engine::SkeletonData>();
    data->Add("Up_Dog", 0.5f);
    data->Add("Up_Dog_Cry", 0.5f);
    data->Add("fly", 1.f);
    data->Add("idle", 1.f);
    skeletons = data;
    controller = world.CreateObject("animal")->AddComponent<SpineController>();
  }
  // The skeleton's object is a child of the controller's object, so it goes when that one is
  // destroyed.
  engine::SkeletonAnimation* MakeSkeleton(const std::string& name) {
    return world.CreateObject(name, controller->gameObject())->AddComponent<engine::SkeletonAnimation>(skeletons);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }

  engine::World world;
  std::shared_ptr<const engine::SkeletonData> skeletons;
  SpineController* controller = nullptr;
};

TEST_F(SpineControllerTest, TheSkeletonShowsOnceOneFrameAfterItsFirstStart) {
  engine::SkeletonAnimation* dog = MakeSkeleton("cage");
  // The same component is passed twice because here it is both what gets hidden and what plays the
  // animation.
  controller->DealMeshRenderer(dog, dog, "Up_Dog");
  EXPECT_FALSE(dog->visible()) << "hidden as soon as it is registered";
  Step(3);
  EXPECT_FALSE(dog->visible()) << "no animation has started";

  dog->SetAnimation(0, "Up_Dog", false);
  Step();  // the runtime reports the start in this frame
  EXPECT_TRUE(dog->GetCurrent(0)->started());
  EXPECT_FALSE(dog->visible());
  Step();
  EXPECT_TRUE(dog->visible());

  // Hidden by content later: a second start of the same animation does not reveal it again.
  dog->SetVisible(false);
  dog->SetAnimation(0, "Up_Dog", false);
  Step(3);
  EXPECT_FALSE(dog->visible());
  // The first start turns the entry to false and leaves it in the map. True means that the reveal
  // is still to come.
  EXPECT_FALSE(controller->firstAnimation.at("Up_Dog"));
}

TEST_F(SpineControllerTest, OnlyTheRegisteredAnimationOfEachSkeletonRevealsIt) {
  engine::SkeletonAnimation* flying = MakeSkeleton("fly");
  engine::SkeletonAnimation* sitting = MakeSkeleton("idle");
  controller->DealMeshRenderer(flying, flying, "fly");
  controller->DealMeshRenderer(sitting, sitting, "idle");

  flying->SetAnimation(0, "Up_Dog_Cry", true);  // not registered anywhere
  sitting->SetAnimation(0, "fly", true);        // registered, but for the other skeleton
  Step(3);
  EXPECT_FALSE(flying->visible());
  EXPECT_FALSE(sitting->visible());
  // The other skeleton started "fly" too, and that must not use up the first start that belongs to
  // this one.
  EXPECT_TRUE(controller->firstAnimation.at("fly"));

  // Played on track 1 while track 0 goes on with "fly": the reveal depends on the animation's name
  // and not on its track. Of the two frames, one reports the start and one shows the skeleton.
  sitting->SetAnimation(1, "idle", true);
  Step(2);
  EXPECT_TRUE(sitting->visible());
  EXPECT_FALSE(flying->visible());
}

TEST_F(SpineControllerTest, ARepeatedNameIsRefusedAndLostSkeletonsAreSkipped) {
  LogCapture log;
  engine::SkeletonAnimation* first = MakeSkeleton("first");
  engine::SkeletonAnimation* second = MakeSkeleton("second");
  controller->DealMeshRenderer(first, first, "Up_Dog");
  controller->DealMeshRenderer(second, second, "Up_Dog");
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "\"Up_Dog\" is registered twice"));
  EXPECT_TRUE(second->visible()) << "the refused skeleton is left as it was";
  // The animation name is the map's key, so there is room for one skeleton per name, and the first
  // keeps its place.
  EXPECT_EQ(controller->meshRendereres.at("Up_Dog").get(), first);

  // The renderer goes away between the start and the reveal.
  first->SetAnimation(0, "Up_Dog", false);
  // After this frame the start is reported and the reveal is due in the next, which is just when
  // the skeleton is gone.
  Step();
  engine::Destroy(first->gameObject());
  Step(3);
  // The entry stays in the map with an expired handle, so whoever reads the map has to check for
  // that.
  EXPECT_TRUE(controller->meshRendereres.at("Up_Dog").expired());
}

TEST_F(SpineControllerTest, ADestroyedControllerStopsListening) {
  // Made without a parent, unlike those of MakeSkeleton, so that it survives the controller's
  // object.
  engine::SkeletonAnimation* dog = world.CreateObject("loose")->AddComponent<engine::SkeletonAnimation>(skeletons);
  controller->DealMeshRenderer(dog, dog, "Up_Dog");
  engine::Destroy(controller->gameObject());
  Step();
  dog->SetAnimation(0, "Up_Dog", false);
  Step(3);
  // Still hidden from its registration: the start no longer finds a listener that would show it.
  EXPECT_FALSE(dog->visible());
}

TEST(AnimationEventTest, ClipEventsReachTheirListenersInJoinOrder) {
  engine::World world;
  engine::GameObject* animated = world.CreateObject("piggy");
  auto* relay = animated->AddComponent<AnimationEvent>();
  auto* animator = animated->AddComponent<engine::Animator>();
  animator->FireEvent("OnAnimationEventTrigger");  // no listener yet: nothing happens

  std::vector<std::string> calls;
  relay->OnEventTriggerHandler.Join([&] { calls.push_back("first"); });
  const int second = relay->OnEventTriggerHandler.Join([&] { calls.push_back("second"); });
  relay->OnEventTriggerHandler1.Join([&] { calls.push_back("third"); });

  animator->FireEvent("OnAnimationEventTrigger");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  animator->FireEvent("OnAnimationEventTrigger1");
  // Each event name has its own handler, so neither of the first two listeners hears this one.
  EXPECT_EQ(calls, (std::vector<std::string>{"third"}));

  calls.clear();
  EXPECT_TRUE(relay->OnEventTriggerHandler.Leave(second));
  // An id is good for one removal; a second try reports false and changes nothing.
  EXPECT_FALSE(relay->OnEventTriggerHandler.Leave(second));
  relay->OnAnimationEventTrigger();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(AnimationEventTest, AListenerThatJoinsOrLeavesDuringAnEventCountsFromTheNextOne) {
  AnimationEvent::Handler handler;
  int late = 0;
  int early = 0;
  // Captured by reference, because the id is known only after the first listener has joined; it is
  // read when the event runs.
  int earlyId = 0;
  handler.Join([&] {
    handler.Join([&] { ++late; });
    handler.Leave(earlyId);
  });
  earlyId = handler.Join([&] { ++early; });
  // The round goes over the listeners present at its start: the outer one, which adds one and
  // removes one, and then the removed one all the same.
  handler.Invoke();
  EXPECT_EQ(early, 1) << "left during the event, but the event had already begun with it";
  EXPECT_EQ(late, 0);
  handler.Invoke();
  EXPECT_EQ(early, 1);
  // The second round calls the one that joined in the first. It also adds another, which would
  // count from a third round.
  EXPECT_EQ(late, 1);
}

TEST(AnimationEventTest, ListenersJoinAndLeaveFromManyThreadsWithoutLoss) {
  AnimationEvent::Handler handler;
  constexpr int kThreads = 4;
  constexpr int kPerThread = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      std::vector<int> ids;
      for (int i = 0; i < kPerThread; ++i) ids.push_back(handler.Join([] {}));
      // Each thread gives back every second id of its own, so 100 of its 200 stay and four threads
      // leave 400. A lost join or a doubled id would upset the sum or fail a Leave.
      for (std::size_t i = 0; i < ids.size(); i += 2) EXPECT_TRUE(handler.Leave(ids[i]));
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(handler.Count(), static_cast<std::size_t>(kThreads * kPerThread / 2));
}

TEST(SkeletalContentTest, TemplatesCarryTheNamesAndTheRelay) {
  LogCapture log;
  // The types have to be registered before the tree is built, since the template refers to them by
  // name.
  SpinePropertyNames::RegisterComponent();
  AnimationEvent::RegisterComponent();
  SpinePropertyNames::RegisterComponent();  // twice changes nothing
  engine::World world;
  const nlohmann::json tree = {
      {"name", "RescuedDog"},
      {"components",
       {{{"type", "SpinePropertyNames"}, {"fields", {{"animationNames", {"fly", 3, "idle"}}, {"eventNames", {"land"}}}}},
        {{"type", "AnimationEvent"}}}}};
  engine::GameObject* dog = engine::TemplateLoader::InstantiateTree(world, tree, nullptr);
  auto* names = dog->GetComponent<SpinePropertyNames>();
  ASSERT_NE(names, nullptr);
  // The number 3 among the names is skipped with an error, and the texts around it keep their
  // order.
  EXPECT_EQ(names->animationNames, (std::vector<std::string>{"fly", "idle"}));
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "an entry of \"animationNames\" is not a text"));
  EXPECT_EQ(names->FirstAnimationName(), "fly");
  EXPECT_EQ(names->FirstEventName(), "land");
  ASSERT_NE(dog->GetComponent<AnimationEvent>(), nullptr);

  names->eventNames.clear();
  // With no names left the answer is an empty string and a logged error that names the object, not
  // an access past the end.
  EXPECT_EQ(names->FirstEventName(), "");
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "SpinePropertyNames on RescuedDog has no event names"));
}

TEST(ComponentExTest, TaggedLinesGoThroughTheGameLogger) {
  LogCapture log;
  engine::World world;
  auto* relay = world.CreateObject("Homeland")->AddComponent<AnimationEvent>();
  ComponentEx::tprint(*relay, "Spine", "ready");
  // Without a tag of its own the line is tagged with the name of the component's object, here
  // "Homeland".
  ComponentEx::tprint(*relay, "built");
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0].first, engine::LogLevel::Info);
  EXPECT_EQ(log.lines[0].second, "[Spine]: ready");
  EXPECT_EQ(log.lines[1].second, "[Homeland]: built");
}

}  // namespace
}  // namespace bubble
