/*
 * Drives a World through simulated frames and checks what its components, objects, handles and
 * scenes look like between them. Most checks on hook order use small components that append
 * "tag.Hook" strings to one log. A test builds objects, clears away the entries the setup made,
 * steps some frames and compares what is left, so the moment of each clear decides what an
 * expectation covers. Other tests read handles, paths, transforms or load progress before and
 * after a step, to tell work done inside a call from work put off to a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/CircleCollider2D.h"
#include "engine/Log.h"

namespace engine {
namespace {

using testing::kFrame;

// Turns each lifecycle hook into a "tag.Hook" entry. Several recorders can share one log, so
// entries from different objects appear in the order in which their hooks ran.
struct Recorder : Component {
  std::vector<std::string>* log;
  std::string tag;
  Recorder(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
  void Awake() override { log->push_back(tag + ".Awake"); }
  void OnEnable() override { log->push_back(tag + ".OnEnable"); }
  void Start() override { log->push_back(tag + ".Start"); }
  void FixedUpdate() override { log->push_back(tag + ".FixedUpdate"); }
  void Update() override { log->push_back(tag + ".Update"); }
  void LateUpdate() override { log->push_back(tag + ".LateUpdate"); }
  void OnDisable() override { log->push_back(tag + ".OnDisable"); }
  void OnDestroy() override { log->push_back(tag + ".OnDestroy"); }
};

// GoogleTest builds a new fixture for each test, so the log starts empty and nothing is carried
// over from an earlier test.
class FrameLoop : public ::testing::Test, public testing::WorldFixture {
 protected:
  std::vector<std::string> log;
};

TEST_F(FrameLoop, OneFrameRunsThePhasesInDocumentedOrder) {
  GameObject* o = world.CreateObject("o");
  auto* r = o->AddComponent<Recorder>(&log, "r");
  // The log comes in as a parameter, not a capture: parameters are copied into the coroutine's own
  // frame, while captures would live in the temporary lambda, which is gone when this statement
  // ends and the routine still has to resume.
  r->StartRoutine([](std::vector<std::string>* l) -> Routine {
    // This wait carries the first entry into the stepped frame, after the Update hooks. The next
    // wait holds the rest back until LateUpdate is over.
    co_await NextFrame();
    l->push_back("routine");
    co_await WaitForEndOfFrame();
    l->push_back("endOfFrame");
  }(&log));
  // A delay of 0 still does not run inside the call: the entry would then be wiped by the clear
  // below, yet it is expected in the frame, behind the routine.
  r->Invoke("call", 0, [this] { log.push_back("invoke"); });
  world.AddFrameHook(World::Phase::Update, [this] { log.push_back("hook.Update"); });
  world.AddFrameHook(World::Phase::Render, [this] { log.push_back("hook.Render"); });
  // Awake and OnEnable have run while the component was being added. Dropping them leaves the list
  // below to the one frame alone.
  log.clear();
  world.Step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "hook.Update", "routine",
                                           "invoke", "r.LateUpdate", "endOfFrame", "hook.Render"}))
      << "Start runs before the first Update; fixed updates of started components only";
}

// A component lives only while its own flag and every object above it are on. The test switches
// both and expects the same hooks from either.
TEST_F(FrameLoop, ActivationHooksFollowTheHierarchy) {
  GameObject* parent = world.CreateObject("parent");
  parent->SetActive(false);
  // The child itself is left active, so the parent alone holds the recorder back.
  GameObject* child = world.CreateObject("child", parent);
  auto* r = child->AddComponent<Recorder>(&log, "c");
  EXPECT_TRUE(log.empty()) << "nothing runs under an inactive parent";
  // Stepping a frame shows that Start and the updates are withheld too, not just Awake.
  StepFrames(1);
  EXPECT_TRUE(log.empty());
  parent->SetActive(true);
  // Awake was put off until the first activation. It is missing from the list further down because
  // later switches bring OnEnable and OnDisable alone.
  EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  log.clear();
  r->SetEnabled(false);
  r->SetEnabled(true);
  parent->SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.OnDisable"}));
}

TEST_F(FrameLoop, ComponentsStartWhenTheyFirstComeAliveAndPassesSkipClassesWithoutHandlers) {
  // Starting late: made disabled, under an inactive parent, or enabled from another's Update.
  struct Enabler : Component {
    // Cleared after one use, so the switch happens in a single Update and later frames run without
    // interference.
    Component* target = nullptr;
    void Update() override {
      if (target) target->SetEnabled(true);
      target = nullptr;
    }
  };
  GameObject* parent = world.CreateObject("parent");
  parent->SetActive(false);
  auto* underInactive = world.CreateObject("a", parent)->AddComponent<Recorder>(&log, "a");
  auto* disabled = world.CreateObject("b")->AddComponent<Recorder>(&log, "b");
  // Awake has already run by now but no frame has, so b still has its Start ahead of it when it is
  // enabled later.
  disabled->SetEnabled(false);
  auto* plain = world.CreateObject("plain")->AddComponent<Component>();  // no handlers of its own
  log.clear();  // b's Awake
  StepFrames(3);
  EXPECT_TRUE(log.empty());
  // From here the enabler needs one frame to run its Update, which is the place where b is
  // switched on.
  world.CreateObject("enabler")->AddComponent<Enabler>()->target = disabled;
  StepFrames(1);  // the enabler starts and updates; b is enabled after the start search
  // The log may hold b.OnEnable from the switch, so the test searches for the one entry that must
  // be absent instead of comparing the whole list.
  EXPECT_TRUE(std::find(log.begin(), log.end(), "b.Start") == log.end()) << "enabled during Update";
  log.clear();
  StepFrames(1);
  // Being at the front means that Start came before b's own FixedUpdate and Update in that frame.
  EXPECT_EQ(log.front(), "b.Start");
  EXPECT_TRUE(std::find(log.begin(), log.end(), "b.Update") != log.end());
  log.clear();
  parent->SetActive(true);
  // Drops the Awake and OnEnable that a has just logged on its first activation.
  log.clear();
  StepFrames(1);
  // Both a and b log in this frame. Counting entries by name checks each of them without fixing
  // the order between the two.
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.Start"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.Update"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "b.Update"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "b.Start"), 0) << "Start runs once";
  EXPECT_TRUE(plain->isActiveAndEnabled());
  (void)underInactive;
}

// Time that does not fill a fixed step is carried over. With nothing left from the first frame,
// 2.5 frames give 2 steps and leave 0.5; another 0.5 makes 1.0, which gives the third step.
TEST_F(FrameLoop, FixedStepsFollowAccumulatedTime) {
  GameObject* o = world.CreateObject("o");
  o->AddComponent<Recorder>(&log, "r");
  // Also gets Start out of the way, since fixed updates go to started components only.
  world.Step(kFrame);  // Start
  log.clear();
  world.Step(kFrame * 2.5);
  EXPECT_EQ(std::count(log.begin(), log.end(), "r.FixedUpdate"), 2);
  log.clear();
  world.Step(kFrame * 0.5);
  EXPECT_EQ(std::count(log.begin(), log.end(), "r.FixedUpdate"), 1) << "the half steps add up";
}

TEST_F(FrameLoop, DestroyMarksNowDeletesAtEndOfFrameAndHandlesReadNull) {
  GameObject* parent = world.CreateObject("parent");
  GameObject* child = world.CreateObject("child", parent);
  auto* recorder = child->AddComponent<Recorder>(&log, "c");
  // Handles are taken before the destroy because the raw pointers may be used only until the end
  // of the coming frame; after it, the handles are what can still be asked.
  Handle<GameObject> hp(parent), hc(child);
  // Lets the recorder start, so a later Update would show in the log if destroying did not stop
  // it.
  StepFrames(1);
  log.clear();
  world.Destroy(parent);
  // The mark goes down the whole subtree within the call: parent, child and the child's component
  // carry it before any frame has run.
  EXPECT_TRUE(parent->IsDestroying());
  EXPECT_TRUE(child->IsDestroying());
  EXPECT_TRUE(recorder->IsDestroying());
  EXPECT_TRUE(static_cast<const Object*>(recorder)->IsDestroying()) << "as any object";
  // Lookups pass over marked components although the memory is still there, so code running later
  // in the frame does not pick up something about to go.
  EXPECT_EQ(child->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(hp) << "still there until the end of the frame";
  EXPECT_EQ(world.Find("parent"), nullptr) << "destroyed objects are not found";
  world.Step(kFrame);
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_TRUE(hc.expired());
  // One OnDisable, then one OnDestroy: the child was destroyed through its parent, and its hooks
  // still ran once each and in this order.
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"})) << "no Update after Destroy";
}

TEST_F(FrameLoop, AHandleToADeletedObjectStaysNullWhenItsPlaceIsReused) {
  // Deleted objects free their places for new ones: the old handles must not reach the newcomers.
  std::vector<Handle<GameObject>> old;
  // Eight objects instead of one give the new ones several freed places to land in.
  for (int i = 0; i < 8; ++i) old.emplace_back(world.CreateObject("old"));
  // Deletes within the call, so the places are free before the new objects are made.
  for (const auto& h : old) world.DestroyImmediate(h.get());
  std::vector<GameObject*> fresh;
  for (int i = 0; i < 8; ++i) fresh.push_back(world.CreateObject("new"));
  for (const auto& h : old) {
    EXPECT_FALSE(h);
    EXPECT_TRUE(h.expired());
    // If handles were compared by address alone, an old one could equal the handle of a newcomer
    // at the same place.
    for (GameObject* o : fresh) EXPECT_FALSE(h == Handle<GameObject>(o));
  }
  for (GameObject* o : fresh) EXPECT_EQ(Handle<GameObject>(o).get(), o);
  std::vector<std::uint64_t> ids;
  for (GameObject* o : fresh) ids.push_back(o->id());
  std::sort(ids.begin(), ids.end());
  // Sorting brings equal ids next to each other, so finding no equal neighbours proves that all
  // eight differ.
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "ids are unique";
  // An expired handle once had an object and lost it; an empty one had none. Both read as null,
  // and this call tells them apart.
  EXPECT_FALSE(Handle<GameObject>().expired()) << "an empty handle was never made from an object";
  EXPECT_TRUE(Handle<GameObject>() == Handle<GameObject>(nullptr));
}

// The delay runs out on the thirtieth frame and not before. With frames of a sixtieth of a second,
// 29 make about 0.483, short of 0.5, and 30 reach it.
TEST_F(FrameLoop, DelayedDestroyWaitsItsTime) {
  GameObject* o = world.CreateObject("o");
  Handle<GameObject> h(o);
  world.Destroy(o, 0.5);
  StepFrames(29);
  EXPECT_TRUE(h);
  StepFrames(1);
  EXPECT_FALSE(h);
}

TEST_F(FrameLoop, DestroyImmediateAndComponentRemoval) {
  GameObject* o = world.CreateObject("o");
  auto* r = o->AddComponent<Recorder>(&log, "r");
  Handle<Recorder> hr(r);
  // Destroying a component leaves its object alive. Lookup misses the component at once, while the
  // handle and the component list are checked after the frame that deletes it.
  world.Destroy(r);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr) << "a destroyed component is not found";
  StepFrames(1);
  EXPECT_FALSE(hr);
  EXPECT_TRUE(o->components().empty());
  Handle<GameObject> ho(o);
  // No frame is stepped before the check, so the handle must turn null within this call.
  world.DestroyImmediate(o);
  EXPECT_FALSE(ho);
}

// The batch covers four cases: a is running, b is already disabled, asleep is enabled on an
// inactive object, and one entry is null.
TEST_F(FrameLoop, SetAllEnabledSwitchesEachInTurnAsSetEnabledWould) {
  GameObject* on = world.CreateObject("on");
  GameObject* off = world.CreateObject("off");
  // Made inactive before its recorder is added, so asleep has the enabled flag but is not alive.
  off->SetActive(false);
  auto* a = on->AddComponent<Recorder>(&log, "a");
  auto* b = on->AddComponent<Recorder>(&log, "b");
  auto* asleep = off->AddComponent<Recorder>(&log, "asleep");
  b->SetEnabled(false);
  StepFrames(1);
  log.clear();
  // The null entry is there to be passed over without disturbing the ones behind it.
  std::vector<Component*> all{a, nullptr, b, asleep};
  Component::SetAllEnabled(all, false);
  EXPECT_EQ(log, std::vector<std::string>{"a.OnDisable"}) << "the inactive and the disabled are not told";
  // Flags and hooks are separate: asleep loses its enabled flag although no OnDisable ran for it.
  for (const Component* c : {a, b, asleep}) EXPECT_FALSE(c->enabled());
  Component::SetAllEnabled(all, true);
  // The log was not cleared, so the first entry is from the batch before. Now a and b come alive
  // in list order, while asleep gets its flag back without a hook because its object is still
  // inactive.
  EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "b.OnEnable"}));
  EXPECT_TRUE(asleep->enabled());
}

// What a switch hook sees of the tree version, and what is seen once a batch is done: each must
// differ from every version seen before the switches that came ahead of it, also where the
// switched colliders, which run no hooks, are noted once for a whole run of them.
struct VersionWatcher : Component {
  std::vector<std::uint64_t>* seen;
  explicit VersionWatcher(std::vector<std::uint64_t>* s) : seen(s) {}
  // Runs in the middle of a batch, so the value read lies between the switches ahead of this
  // component and those behind it.
  void OnDisable() override { seen->push_back(world().treeVersion()); }
};

TEST_F(FrameLoop, SetAllEnabledChangesTheTreeVersionBeforeAnyoneLooks) {
  std::vector<std::uint64_t> seen;
  std::vector<Component*> all;
  // The list is three colliders, the watcher, then two colliders. That puts one run of hookless
  // switches ahead of the hook and another behind it, and each has to be noted on its own.
  for (int i = 0; i < 3; ++i) all.push_back(world.CreateObject("c")->AddComponent<CircleCollider2D>());
  all.push_back(world.CreateObject("w")->AddComponent<VersionWatcher>(&seen));
  for (int i = 0; i < 2; ++i) all.push_back(world.CreateObject("c")->AddComponent<CircleCollider2D>());
  StepFrames(1);
  // Read after a frame, so that changes from building the objects are not mistaken for the
  // batch's.
  const std::uint64_t before = world.treeVersion();
  Component::SetAllEnabled(all, false);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0], before) << "the colliders switched ahead of the hook are noted before it runs";
  EXPECT_NE(world.treeVersion(), seen[0]) << "the colliders switched after the hook are noted";
  for (const Component* c : all) EXPECT_FALSE(c->enabled());
  const std::uint64_t done = world.treeVersion();
  // Everything is disabled already. A version that moved here would report a change where there
  // was none.
  Component::SetAllEnabled(all, false);
  EXPECT_EQ(world.treeVersion(), done) << "switching nothing changes nothing";
}

// A leading slash starts at the roots, a path on an object starts at its children, and a bare name
// is looked for at any depth: Bubbles lies two levels below Main.
TEST_F(FrameLoop, FindByPathNameAndTag) {
  GameObject* main = world.CreateObject("Main");
  GameObject* board = world.CreateObject("Board", main);
  GameObject* bubbles = world.CreateObject("Bubbles", board);
  bubbles->SetTag("Bubble");
  bubbles->SetActive(false);
  EXPECT_EQ(world.Find("/Main"), main);
  EXPECT_EQ(world.Find("Main/Board/Bubbles"), bubbles);
  EXPECT_EQ(main->Find("Board/Bubbles"), bubbles);
  EXPECT_EQ(world.Find("Bubbles"), bubbles) << "inactive objects are found";
  EXPECT_EQ(world.FindWithTag("Bubble"), bubbles);
  EXPECT_EQ(main->Find("Nope"), nullptr);
  // A path with a missing last part gives null, not the deepest object that matched.
  EXPECT_EQ(world.Find("/Main/Nope"), nullptr);
}

TEST_F(FrameLoop, SiblingOrderAndReparenting) {
  GameObject* p = world.CreateObject("p");
  GameObject* a = world.CreateObject("a", p);
  GameObject* b = world.CreateObject("b", p);
  GameObject* c = world.CreateObject("c", p);
  // The order goes from a, b, c to c, a, b, which puts b at index 2. Moving a to the end then
  // gives c, b, a.
  c->SetAsFirstSibling();
  EXPECT_EQ(p->GetChild(0), c);
  EXPECT_EQ(b->siblingIndex(), 2);
  a->SetAsLastSibling();
  EXPECT_EQ(p->GetChild(2), a);
  GameObject* q = world.CreateObject("q");
  q->SetActive(false);
  // b takes on the inactive state of its new parent, and p is left with c and a.
  b->SetParent(q);
  EXPECT_EQ(b->parent(), q);
  EXPECT_FALSE(b->activeInHierarchy());
  EXPECT_EQ(p->childCount(), 2);
  // a is a child of p, so the call would put p beneath itself. It leaves p a root.
  p->SetParent(a);  // a cycle is refused
  EXPECT_EQ(p->parent(), nullptr);
}

TEST_F(FrameLoop, WorldTransformComposesParents) {
  GameObject* p = world.CreateObject("p");
  p->SetLocalPosition({10, 0});
  p->SetLocalRotation(90);
  p->SetLocalScale({2, 2});
  GameObject* c = world.CreateObject("c", p);
  c->SetLocalPosition({1, 0});
  // Scale comes first, then rotation, then the move: (1,0) doubles to (2,0), turns by 90 degrees
  // to (0,2) and shifts by (10,0) to (10,2).
  Vec2 w = c->position();
  EXPECT_NEAR(w.x, 10, 1e-4);
  EXPECT_NEAR(w.y, 2, 1e-4);
  // A world position is turned back into a local one through the parent: here (0,5), which scales
  // to (0,10), turns to (-10,0) and shifts to (0,0).
  c->SetPosition({0, 0});
  EXPECT_NEAR(c->position().x, 0, 1e-4);
  EXPECT_NEAR(c->position().y, 0, 1e-4);
  EXPECT_FLOAT_EQ(c->rotation(), 90);
  EXPECT_EQ(c->lossyScale(), Vec2(2, 2));
}

// World matrices are cached; each change up the tree must reach a grandchild read before it.
TEST_F(FrameLoop, CachedWorldTransformFollowsEveryChangeAbove) {
  struct Case {
    const char* change;
    // A plain function pointer takes only lambdas without captures, so the objects of the current
    // case are passed in.
    void (*apply)(GameObject* root, GameObject* mid, GameObject* other);
    Vec2 expected;  // the leaf, one unit right of mid, which sits one unit right of root
  };
  // Each result is worked out from mid at (1,0) and leaf at (2,0). Turning root by 90 degrees puts
  // them at (0,1) and (0,2); turning mid by 180 puts the leaf back at (0,0). Reparenting keeps
  // mid's local (1,0), so under (10,10) mid lands at (11,10) and the leaf at (12,10), and as a
  // root mid stays at (1,0).
  const Case cases[] = {
      {"root moved", [](GameObject* r, GameObject*, GameObject*) { r->SetLocalPosition({5, 0}); }, {7, 0}},
      {"root turned", [](GameObject* r, GameObject*, GameObject*) { r->SetLocalRotation(90); }, {0, 2}},
      {"root scaled", [](GameObject* r, GameObject*, GameObject*) { r->SetLocalScale({3, 3}); }, {6, 0}},
      {"mid placed in world", [](GameObject*, GameObject* m, GameObject*) { m->SetPosition({-4, 1}); }, {-3, 1}},
      {"mid turned in world", [](GameObject*, GameObject* m, GameObject*) { m->SetRotation(180); }, {0, 0}},
      {"mid reparented", [](GameObject*, GameObject* m, GameObject* o) { m->SetParent(o); }, {12, 10}},
      {"mid made a root", [](GameObject*, GameObject* m, GameObject*) { m->SetParent(nullptr); }, {2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    World w;
    GameObject* root = w.CreateObject("root");
    GameObject* mid = w.CreateObject("mid", root);
    mid->SetLocalPosition({1, 0});
    GameObject* leaf = w.CreateObject("leaf", mid);
    leaf->SetLocalPosition({1, 0});
    GameObject* other = w.CreateObject("other");
    other->SetLocalPosition({10, 10});
    // This read fills the cache. Without it the later read would compute afresh, and a change that
    // failed to reach the leaf would go unnoticed.
    ASSERT_NEAR(leaf->position().x, 2, 1e-4);  // cached from here on
    c.apply(root, mid, other);
    EXPECT_NEAR(leaf->position().x, c.expected.x, 1e-4);
    EXPECT_NEAR(leaf->position().y, c.expected.y, 1e-4);
  }
}

TEST_F(FrameLoop, ThrowingUpdateIsLoggedAndOthersRun) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  world.CreateObject("t")->AddComponent<Thrower>();
  world.CreateObject("o")->AddComponent<Recorder>(&log, "r");
  std::vector<std::string> errors;
  // The sink holds a reference to the local error list, so it has to be taken out before the test
  // returns.
  Log::SetSink([&](LogLevel l, std::string_view t) {
    if (l == LogLevel::Error) errors.emplace_back(t);
  });
  StepFrames(1);
  // Done ahead of the ASSERT, which leaves the test early when it fails and would skip a reset
  // placed after it.
  Log::SetSink({});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  EXPECT_NE(std::find(log.begin(), log.end(), "r.Update"), log.end());
}

TEST_F(FrameLoop, ScenesKeepPersistentRoots) {
  GameObject* keeper = world.CreateObject("Keeper");
  world.DontDestroyOnLoad(keeper);
  world.CreateObject("Temp");
  world.RegisterScene("GameScene", [](World& w) { w.CreateObject("GameMain"); });
  // Only asks for the load. The old roots go and the scene's function runs at the end of the next
  // frame, and Keeper stays because it was marked before.
  world.LoadScene("GameScene");
  EXPECT_NE(world.Find("Temp"), nullptr) << "a load waits for the end of the frame";
  StepFrames(1);
  EXPECT_EQ(world.Find("Temp"), nullptr);
  EXPECT_NE(world.Find("Keeper"), nullptr);
  EXPECT_NE(world.Find("GameMain"), nullptr);
  EXPECT_EQ(world.activeScene(), "GameScene");
}

TEST_F(FrameLoop, ABackgroundLoadIsReadyAFrameLaterAndWaitsUntilItMayTakePlace) {
  world.CreateObject("Temp");
  world.RegisterScene("GameScene", [](World& w) { w.CreateObject("GameMain"); });
  // An unregistered name gives null instead of a load that would not finish.
  EXPECT_EQ(world.LoadSceneAsync("Nowhere"), nullptr);
  std::shared_ptr<SceneLoad> load = world.LoadSceneAsync("GameScene");
  ASSERT_NE(load, nullptr);
  // Set before any frame runs, otherwise the load could take place as soon as it is ready.
  load->allowSceneActivation = false;
  EXPECT_EQ(load->progress(), 0.f);
  StepFrames(1);
  // 0.9 is where a ready load stands while activation is forbidden; 1 is reached when the scene
  // has taken its place.
  EXPECT_EQ(load->progress(), 0.9f);
  StepFrames(3);
  EXPECT_NE(world.Find("Temp"), nullptr) << "held back";
  load->allowSceneActivation = true;
  StepFrames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(load->progress(), 1.f);
  EXPECT_EQ(world.Find("Temp"), nullptr);
  EXPECT_EQ(world.activeScene(), "GameScene");
}

TEST_F(FrameLoop, MessagesByObjectAndMethodName) {
  struct Main : Component {
    std::string got;
    // Listening starts in Awake, which runs while the component is added, so the handler is there
    // before the first message. Appending makes a message delivered twice show up.
    void Awake() override { ListenMessage("HandleAppMessage", [this](const std::string& a) { got += a; }); }
  };
  GameObject* root = world.CreateObject("GameMain");
  auto* m = root->AddComponent<Main>();
  GameObject* leaf = world.CreateObject("leaf", world.CreateObject("mid", root));
  world.PostMessage("GameMain", "HandleAppMessage", "{\"what\":12}");
  EXPECT_EQ(m->got, "") << "posted messages wait for the next frame";
  StepFrames(1);
  EXPECT_EQ(m->got, "{\"what\":12}");
  // Starts at the leaf and climbs past mid to the root that listens. Unlike a posted message it
  // arrives within the call, and the result tells whether it was handled.
  EXPECT_TRUE(leaf->SendMessageUpwards("HandleAppMessage", "x"));
  EXPECT_EQ(m->got, "{\"what\":12}x");
  EXPECT_FALSE(world.SendMessageTo("Missing", "HandleAppMessage", ""));
}

}  // namespace
}  // namespace engine
