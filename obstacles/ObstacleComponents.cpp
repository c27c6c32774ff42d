/*
 * Ties the names used in templates to the obstacle subsystem's types and fills their fields from
 * JSON. Register hands over each type's name, usually with a reader function, and calls none of
 * the readers itself. The readers follow one pattern: a missing number keeps the value the field
 * already has, while an object or component reference is looked up by key and overwritten with the
 * result. The small helpers for animators, skeletons, relays and name lists are shared by the
 * larger readers.
 */
#include "obstacles/ObstacleComponents.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "board/Bubble.h"
#include "core/resources/AnimationEvent.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/SkeletonAnimation.h"
#include "engine/GameObject.h"
#include "obstacles/AnimalController.h"
#include "obstacles/AnimalObstacle.h"
#include "obstacles/BombSlimeObstacle.h"
#include "obstacles/BossObstacle.h"
#include "obstacles/BubbleRender.h"
#include "obstacles/ChainObstacle.h"
#include "obstacles/ChristmasView.h"
#include "obstacles/CloudObstacle.h"
#include "obstacles/CoinRender.h"
#include "obstacles/ColorChangeObstacle.h"
#include "obstacles/CounterObstacle.h"
#include "obstacles/DiamondObstacle.h"
#include "obstacles/DyeingEffectMove.h"
#include "obstacles/DyeingObstacle.h"
#include "obstacles/EyeObstacle.h"
#include "obstacles/FireObstacle.h"
#include "obstacles/HammerRender.h"
#include "obstacles/HammerRenderMove.h"
#include "obstacles/IceRingObstacle.h"
#include "obstacles/ReindeerMovement.h"
#include "obstacles/SantaMovement.h"
#include "obstacles/ScorpionRender.h"
#include "obstacles/SentryObstacle.h"
#include "obstacles/SlimeEffectMove.h"
#include "obstacles/SlimeObstacle.h"
#include "obstacles/StoneObstacle.h"
#include "obstacles/WaterObstacle.h"
#include "obstacles/WingsObstacle.h"

namespace bubble {
namespace {

using Json = nlohmann::json;
using engine::TemplateContext;

// For both times the field's current value is the fallback, so a template only lists what it
// changes. A key that is present with a non-number makes value() throw instead of falling back.
void ReadSlimeBlob(SlimeEffectMove& m, const Json& f, const TemplateContext& ctx) {
  m.moveTime = f.value("moveTime", m.moveTime);
  m.bombTime = f.value("bombTime", m.bombTime);
  m.bombEffect = BubbleObstacle::TemplateObject(f, "bombEffect", ctx);
  m.render = BubbleObstacle::TemplateObject(f, "render", ctx);
}

// Resolves the key to an object and returns the animator on it. Null comes back both when the
// object is not found and when it has no animator, so users of the field must check it.
engine::Animator* ReadAnimator(const Json& f, const char* key, const TemplateContext& ctx) {
  engine::GameObject* o = BubbleObstacle::TemplateObject(f, key, ctx);
  return o ? o->GetComponent<engine::Animator>() : nullptr;
}

// The three keys name objects, but the view keeps their animators; each one is looked up by
// itself, so one that fails leaves the others intact.
void ReadChristmasView(ChristmasView& v, const Json& f, const TemplateContext& ctx) {
  v.santa = ReadAnimator(f, "santa", ctx);
  v.sled = ReadAnimator(f, "sled", ctx);
  v.reindeer = ReadAnimator(f, "reindeer", ctx);
}

void ReadSanta(SantaMovement& s, const Json& f, const TemplateContext& ctx) {
  // Taken as given, without the limits that ReadReindeer puts on its numbers.
  s.moveRange = f.value("moveRange", s.moveRange);
  s.rotateObj = BubbleObstacle::TemplateObject(f, "rotateObj", ctx);
}

void ReadReindeer(ReindeerMovement& r, const Json& f, const TemplateContext&) {
  // Limits apply to the fallback as well as to the template's number: an alpha of 1.5 becomes 1,
  // and one of -0.2 becomes 0.
  r.alpha = std::clamp(f.value("alpha", r.alpha), 0.f, 1.f);
  // A negative time becomes 0.
  r.transTime = std::max(0.f, f.value("transTime", r.transTime));
}

// Reads one object holding two optional string lists. A missing key, or one that is not an object,
// gives two empty lists rather than an error.
SkeletonPropertyNames ReadNames(const Json& f, const char* key) {
  SkeletonPropertyNames names;
  auto it = f.find(key);
  if (it == f.end() || !it->is_object()) return names;
  for (const char* list : {"animationNames", "eventNames"}) {
    // The string_view makes this a comparison of text; comparing the bare pointers would compare
    // addresses.
    auto& out = std::string_view(list) == "animationNames" ? names.animationNames : names.eventNames;
    // Entries that are not strings are dropped and the later ones move up: ["a", 3, "b"] becomes
    // "a", "b", with "b" at index 1.
    if (auto l = it->find(list); l != it->end() && l->is_array())
      for (const Json& name : *l)
        if (name.is_string()) out.push_back(name.get<std::string>());
  }
  return names;
}

// Works as ReadAnimator does, for skeleton animations: null when either the object or the
// component is absent.
engine::SkeletonAnimation* ReadSkeleton(const Json& f, const char* key, const TemplateContext& ctx) {
  engine::GameObject* o = BubbleObstacle::TemplateObject(f, key, ctx);
  return o ? o->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

// The flying and the idle skeleton are separate objects, each with its own key; the name lists are
// read from this same JSON object, not from the skeletons.
void ReadAnimal(AnimalController& a, const Json& f, const TemplateContext& ctx) {
  a.skeletonAnimationFly = ReadSkeleton(f, "skeletonAnimationFly", ctx);
  a.skeletonAnimationIdle = ReadSkeleton(f, "skeletonAnimationIdle", ctx);
  // Kept at 0 or above, so a negative number in a template means no drop time.
  a.animalDropTime = std::max(0.f, f.value("animalDropTime", a.animalDropTime));
  a.flyNames = ReadNames(f, "flyNames");
  a.underNames = ReadNames(f, "underNames");
}

// Same pattern as ReadSlimeBlob, but with its own keys: `delayTime` and `effect` in place of
// `bombTime` and `bombEffect`.
void ReadDyeBlob(DyeingEffectMove& m, const Json& f, const TemplateContext& ctx) {
  m.moveTime = f.value("moveTime", m.moveTime);
  m.delayTime = f.value("delayTime", m.delayTime);
  m.effect = BubbleObstacle::TemplateObject(f, "effect", ctx);
  m.render = BubbleObstacle::TemplateObject(f, "render", ctx);
}

// Finds the animation relay on the named object. AnimationEvent is registered first in Register's
// component part, ahead of the readers that look for it.
AnimationEvent* ReadRelay(const Json& f, const char* key, const TemplateContext& ctx) {
  engine::GameObject* o = BubbleObstacle::TemplateObject(f, key, ctx);
  return o ? o->GetComponent<AnimationEvent>() : nullptr;
}

// Fills the fields of the BubbleRender base, so it serves as the whole reader for HammerRender and
// as the first step for CoinRender.
void ReadPiece(BubbleRender& p, const Json& f, const TemplateContext& ctx) {
  p.animEvent = ReadRelay(f, "animEvent", ctx);
  p.animator = ReadAnimator(f, "animator", ctx);
}

void ReadCoin(CoinRender& c, const Json& f, const TemplateContext& ctx) {
  ReadPiece(c, f, ctx);
  // Each string is a path resolved through the context and appended, so the order in the template
  // is kept. A missing or non-array `effects` adds nothing, and entries that are not strings are
  // skipped.
  if (auto it = f.find("effects"); it != f.end() && it->is_array())
    for (const Json& path : *it)
      if (path.is_string()) c.effects.emplace_back(ctx.Find(path.get<std::string>()));
}

// HammerRenderMove shows the first effect during the flight and the second on arrival, so swapping
// the keys would swap the two phases.
void ReadFlyingHammer(HammerRenderMove& h, const Json& f, const TemplateContext& ctx) {
  h.moveEffect = BubbleObstacle::TemplateObject(f, "moveEffect", ctx);
  h.getEffect = BubbleObstacle::TemplateObject(f, "getEffect", ctx);
}

// Reads the same `animEvent` and `animator` keys as ReadPiece, then four effect objects, each
// under a key equal to its field's name.
void ReadLadybug(ScorpionRender& s, const Json& f, const TemplateContext& ctx) {
  s.animEvent = ReadRelay(f, "animEvent", ctx);
  s.animator = ReadAnimator(f, "animator", ctx);
  s.destroyEffect = BubbleObstacle::TemplateObject(f, "destroyEffect", ctx);
  s.collectEffect = BubbleObstacle::TemplateObject(f, "collectEffect", ctx);
  s.moveEffect = BubbleObstacle::TemplateObject(f, "moveEffect", ctx);
  s.getEffect = BubbleObstacle::TemplateObject(f, "getEffect", ctx);
}

}  // namespace

// Obstacle kinds go through BubbleObstacle's own registration, the other components straight into
// the shared registry. A new kind belongs at its kind number's place in the list.
void ObstacleComponents::Register() {
  // The kinds in the order of their kind numbers.
  BubbleObstacle::RegisterClass<ChainObstacle>("ChainObstacle", ChainObstacle::Read);
  BubbleObstacle::RegisterClass<SlimeObstacle>("SlimeObstacle", SlimeObstacle::Read);
  // This kind and the next pass no reader, unlike the others in the list.
  BubbleObstacle::RegisterClass<StoneObstacle>("StoneObstacle");
  BubbleObstacle::RegisterClass<DiamondObstacle>("DiamondObstacle");
  BubbleObstacle::RegisterClass<WaterObstacle>("WaterObstacle", WaterObstacle::Read);
  BubbleObstacle::RegisterClass<IceRingObstacle>("IceRingObstacle", IceRingObstacle::Read);
  BubbleObstacle::RegisterClass<EyeObstacle>("EyeObstacle", EyeObstacle::Read);
  BubbleObstacle::RegisterClass<BombSlimeObstacle>("BombSlimeObstacle", BombSlimeObstacle::Read);
  BubbleObstacle::RegisterClass<WingsObstacle>("WingsObstacle", WingsObstacle::Read);
  BubbleObstacle::RegisterClass<CloudObstacle>("CloudObstacle", CloudObstacle::Read);
  BubbleObstacle::RegisterClass<ColorChangeObstacle>("ColorChangeObstacle", ColorChangeObstacle::Read);
  BubbleObstacle::RegisterClass<FireObstacle>("FireObstacle", FireObstacle::Read);
  BubbleObstacle::RegisterClass<CounterObstacle>("CounterObstacle", CounterObstacle::Read);
  BubbleObstacle::RegisterClass<SentryObstacle>("SentryObstacle", SentryObstacle::Read);
  BubbleObstacle::RegisterClass<BossObstacle>("BossObstacle", BossObstacle::Read);
  BubbleObstacle::RegisterClass<AnimalObstacle>("AnimalObstacle", AnimalObstacle::Read);
  BubbleObstacle::RegisterClass<DyeingObstacle>("DyeingObstacle", DyeingObstacle::Read);

  // The relay through which the animations of the counter, the sentry, the beetle and the boss's
  // death call back.
  AnimationEvent::RegisterComponent();
  // The Has checks before each registration let Register run again without registering a name
  // twice. The checked and the registered string must stay the same, or the check guards nothing.
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
  if (!registry.Has("SlimeEffectMove")) registry.Register<SlimeEffectMove>("SlimeEffectMove", ReadSlimeBlob);
  if (!registry.Has("DyeingEffectMove")) registry.Register<DyeingEffectMove>("DyeingEffectMove", ReadDyeBlob);
  // The Christmas mode's scene objects.
  if (!registry.Has("ChristmasView")) registry.Register<ChristmasView>("ChristmasView", ReadChristmasView);
  if (!registry.Has("SantaMovement")) registry.Register<SantaMovement>("SantaMovement", ReadSanta);
  if (!registry.Has("ReindeerMovement")) registry.Register<ReindeerMovement>("ReindeerMovement", ReadReindeer);
  // The released animal of animal levels.
  if (!registry.Has("AnimalController")) registry.Register<AnimalController>("AnimalController", ReadAnimal);
  // The event pieces that ride on bubbles.
  if (!registry.Has("CoinRender")) registry.Register<CoinRender>("CoinRender", ReadCoin);
  // ReadPiece takes a BubbleRender, which HammerRender derives from, so no reader of its own is
  // needed.
  if (!registry.Has("HammerRender")) registry.Register<HammerRender>("HammerRender", ReadPiece);
  if (!registry.Has("HammerRenderMove")) registry.Register<HammerRenderMove>("HammerRenderMove", ReadFlyingHammer);
  if (!registry.Has("ScorpionRender")) registry.Register<ScorpionRender>("ScorpionRender", ReadLadybug);
}

}  // namespace bubble
