// Component lookups go through each class's cached kind instead of casts; these cases pin what a
// cast would have answered: base classes, classes further down, interfaces beside Component, and
// components that are leaving.

#include <gtest/gtest.h>

#include <memory>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "engine/TriggerListener2D.h"
#include "engine/World.h"

namespace engine {
namespace {

struct Glow : SpriteRenderer, TriggerListener2D {
  void OnTriggerEnter2D(Collider2D*) override {}
};
struct Plain : Component {};

TEST(ComponentLookup, FindsWhatACastWouldFind) {
  World world;
  GameObject* o = world.CreateObject("o");
  auto* plain = o->AddComponent<Plain>();
  auto* glow = o->AddComponent<Glow>();
  GameObject* other = world.CreateObject("other");
  other->AddComponent<SpriteRenderer>();  // the same role, another class: answers are per class

  EXPECT_EQ(o->GetComponent<Component>(), plain);
  EXPECT_EQ(o->GetComponent<Plain>(), plain);
  EXPECT_EQ(o->GetComponent<Renderer>(), glow);
  EXPECT_EQ(o->GetComponent<SpriteRenderer>(), glow);
  EXPECT_EQ(o->GetComponent<Glow>(), glow);
  EXPECT_EQ(o->GetComponent<TriggerListener2D>(), static_cast<TriggerListener2D*>(glow));
  EXPECT_EQ(o->GetComponent<Graphic>(), nullptr);
  EXPECT_EQ(o->GetComponent<Canvas>(), nullptr);
  EXPECT_EQ(o->GetComponent<CircleCollider2D>(), nullptr);
  EXPECT_EQ(other->GetComponent<Glow>(), nullptr);
  EXPECT_EQ(other->GetComponent<TriggerListener2D>(), nullptr);
  EXPECT_NE(other->GetComponent<SpriteRenderer>(), nullptr);
  EXPECT_EQ(o->GetComponents<Component>().size(), 2u);

  world.Destroy(glow);
  EXPECT_EQ(o->GetComponent<Renderer>(), nullptr) << "a component being destroyed is not found";
  EXPECT_EQ(o->GetComponent<TriggerListener2D>(), nullptr);
  world.Step(1.0 / 60.0);
  EXPECT_EQ(o->componentRoles() & ComponentRoles::kRenderer, 0u) << "its role leaves with it";
  o->AddComponent<Image>();
  EXPECT_NE(o->GetComponent<Graphic>(), nullptr);
  EXPECT_NE(o->componentRoles() & ComponentRoles::kGraphic, 0u);
}

// The main camera is looked up once per change of the tree; every change that can make another
// camera the main one is seen.
TEST(ComponentLookup, MainCameraFollowsTheTree) {
  World world;
  Camera* first = world.CreateObject("first")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), first) << "no camera is tagged: the first one found";
  GameObject* holder = world.CreateObject("holder");
  Camera* tagged = holder->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), first);
  holder->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), tagged);
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), first);
  tagged->SetEnabled(true);
  holder->SetActive(false);
  EXPECT_EQ(Camera::main(), first);
  holder->SetActive(true);
  EXPECT_EQ(Camera::main(), tagged);
  world.Destroy(holder);
  EXPECT_EQ(Camera::main(), first) << "one being destroyed is no longer the main camera";
  world.Step(1.0 / 60.0);
  world.DestroyImmediate(first->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
  {
    World other;  // the current world now
    Camera* own = other.CreateObject("own")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), own);
  }
}

// A held collider tells its holder when it goes, whichever of the two goes first (the holders
// live on the heap here, so that a write after either is gone would be seen).
TEST(ComponentLookup, AHeldColliderTellsItsHolderAsItGoes) {
  World world;
  GameObject* o = world.CreateObject("a");
  auto* c = o->AddComponent<CircleCollider2D>();
  auto first = std::make_unique<Collider2D*>(nullptr), second = std::make_unique<Collider2D*>(nullptr);
  c->Hold(first.get());
  EXPECT_EQ(*first, c);
  c->Hold(second.get());
  EXPECT_EQ(*first, nullptr) << "a new holder takes the place of the last";
  EXPECT_EQ(*second, c);
  world.Destroy(c);
  EXPECT_EQ(*second, c) << "held until it is deleted at the end of the frame";
  world.Step(1.0 / 60.0);
  EXPECT_EQ(*second, nullptr);

  // A holder that goes first lets go: the collider's deletion writes nothing.
  auto* d = o->AddComponent<CircleCollider2D>();
  auto gone = std::make_unique<Collider2D*>(nullptr);
  d->Hold(gone.get());
  d->LetGo(gone.get());
  gone.reset();
  world.DestroyImmediate(o);
}

}  // namespace
}  // namespace engine
