// The landings of the super-power shots: each finds its targets on the board, marks them,
// reports the hit count to the launcher and starts the power's effect routine. No power shot
// takes a cell; it stays where it stopped until its routine is over.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "board/BoardComponents.h"
#include "board/Bubble.h"
#include "board/DestroyDelay.h"
#include "board/GameView.h"
#include "core/common/GameData.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/LayerNames.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"
#include "obstacles/BossObstacle.h"

namespace bubble {
namespace {

// The bomb is the one power searched with a fixed depth; lightning and the black hole pass a grade
// instead, and the pinwheel, pierce and kite finders take the shot alone.
constexpr int kBombDepth = 3;            // the bomb finder's depth argument (unused by it)
constexpr int kLightningSkillType = 1;   // skill-bubble types of the data hub
constexpr int kBlackHoleSkillType = 2;
constexpr int kMinGrade = 1;
constexpr int kMaxGrade = 3;
constexpr std::string_view kLaserPath = "Effects/NewBubble/Laser";

// Counts the entries whose handle still gives an object, so a list of 5 with 2 null handles counts
// as 3.
template <class List>
int CountTargets(const List& list) {
  return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& h) { return h.get() != nullptr; }));
}

// Adds up the groups without comparing them: an object listed in two groups counts twice.
int CountTargets(const std::vector<Bubble::BubbleList>& groups) {
  int n = 0;
  for (const auto& group : groups) n += CountTargets(group);
  return n;
}

}  // namespace

// Only lightning and the black hole read a grade from the data hub; any other power gets grade 1
// without a lookup. A stored 5 comes back as 3.
int Bubble::PowerGrade(SuperPower power) {
  int type = 0;
  if (power == SuperPower::Lightning) type = kLightningSkillType;
  else if (power == SuperPower::BlackHole) type = kBlackHoleSkillType;
  else return kMinGrade;
  // Kept within the grades the effects know: a locked skill (0) still fires at grade 1.
  return std::clamp(static_cast<int>(GameData::Instance().GetSkillBubbleGrade(type)), kMinGrade, kMaxGrade);
}

// 4 targets are reported as 5, the shot included, while no target is reported as 0 and not 1. The
// callback is optional.
void Bubble::ReportHits(int targets, SuperPower power) {
  // The shot counts itself only when it hits something else.
  if (onBubbleHit) onBubbleHit(targets > 0 ? targets + 1 : 0, power);
}

void Bubble::ClearBossMark() {
  // Each power's target finder counts the boss afresh, and at most once.
  if (BossObstacle* boss = BossObstacle::Instance()) boss->ClearHitMark();
}

// The landings from here to the kite share one order: reset, clear the boss mark, search, report,
// start the routine. When stopEnd is false or the view is gone, nothing is searched or reported,
// but the routine still starts, with nullopt in place of a target list.
void Bubble::BombStopped(bool stopEnd) {
  ResetParam();
  GameView* view = gameView_.get();
  if (!stopEnd || !view) {
    StartRoutine(CreateEffect(std::nullopt));
    return;
  }
  // Has to come before the search, which would otherwise meet the mark left by an earlier power.
  ClearBossMark();
  std::vector<BubbleList> rings = view->FindNewBubbleToBomb(this, kBombDepth);
  InitDestroyList(rings);
  // Marking and counting read the list here because the next step moves it into the effect.
  ReportHits(CountTargets(rings), SuperPower::Bomb);
  StartRoutine(CreateEffect(std::move(rings)));
}

// Follows the bomb's order, but does not call InitDestroyList and hands the effect a hit count as
// well as the rings.
void Bubble::BlackHoleStopped(bool stopEnd) {
  ResetParam();
  GameView* view = gameView_.get();
  if (!stopEnd || !view) {
    StartRoutine(CreateBlackHoleEffect(std::nullopt, 0));
    return;
  }
  ClearBossMark();
  std::vector<BubbleList> rings = view->FindBubbleToRemove(this, PowerGrade(SuperPower::BlackHole));
  // Counted once, ahead of the move, since the rings may already be emptied while the effect's
  // arguments are built. With 3 targets the launcher and the effect both get 4.
  const int n = CountTargets(rings);
  ReportHits(n, SuperPower::BlackHole);
  StartRoutine(CreateBlackHoleEffect(std::move(rings), n > 0 ? n + 1 : 0));
}

void Bubble::LightningStopped(bool stopEnd) {
  ResetParam();
  GameView* view = gameView_.get();
  if (!stopEnd || !view) {
    StartRoutine(CreateLightningEffect(std::nullopt, {}));
    return;
  }
  ClearBossMark();
  BubbleList targets = view->FindBubbleToLightning(this, PowerGrade(SuperPower::Lightning));
  // Clouds travel to the effect in a list of their own and are not part of the reported hit count.
  const std::vector<Bubble*> clouds = view->FindClouds(this);
  ReportHits(CountTargets(targets), SuperPower::Lightning);
  StartRoutine(CreateLightningEffect(std::move(targets), BubbleList(clouds.begin(), clouds.end())));
}

void Bubble::PinwheelStopped(bool stopEnd) {
  ResetParam();
  GameView* view = gameView_.get();
  if (!stopEnd || !view) {
    StartRoutine(CreatePinwheelEffect(std::nullopt));
    return;
  }
  ClearBossMark();
  // The pinwheel's targets are one flat list, where the bomb, pierce and kite finders return
  // groups.
  BubbleList entries = view->FindBubbleToPinwheel(this);
  InitDestroyList(entries);
  ReportHits(CountTargets(entries), SuperPower::Pinwheel);
  StartRoutine(CreatePinwheelEffect(std::move(entries)));
}

void Bubble::PierceStopped(bool stopEnd) {
  ResetParam();
  GameView* view = gameView_.get();
  if (!stopEnd || !view) {
    StartRoutine(CreatePierceEffect(std::nullopt));
    return;
  }
  ClearBossMark();
  std::vector<BubbleList> lines = view->FindBubbleToPierce(this);
  InitDestroyList(lines);
  ReportHits(CountTargets(lines), SuperPower::Pierce);
  StartRoutine(CreatePierceEffect(std::move(lines)));
}

void Bubble::KiteStopped(bool stopEnd) {
  ResetParam();
  GameView* view = gameView_.get();
  if (!stopEnd || !view) {
    StartRoutine(CreateKiteEffect(std::nullopt));
    return;
  }
  ClearBossMark();
  std::vector<BubbleList> rows = view->FindBubbleToKite(this);
  InitDestroyList(rows);
  ReportHits(CountTargets(rows), SuperPower::Kite);
  StartRoutine(CreateKiteEffect(std::move(rows)));
}

// Takes an aim instead of a stop flag and finds its targets itself with a physics cast, so there
// is no branch without targets: a cast that hits nothing carries on with an empty list and reports
// 0.
void Bubble::BeamStopped(engine::Vec2 dir) {
  // The boss's bubble keeps its collider off while it patrols; the beam's cast alone sees it.
  BossObstacle* boss = BossObstacle::Instance();
  const GameView* view = gameView_.get();
  const bool bossCast = boss && view && view->IsBossRun();
  // The collider is on for the length of the cast only. The same flag guards both switches, so a
  // collider turned on here is turned off again right after.
  if (bossCast) boss->SetBubbleCollider(true);
  BubbleList targets = GetHits(dir);
  if (bossCast) boss->SetBubbleCollider(false);
  InitDestroyList(targets);
  ShowBeamLazer(dir);
  ReportHits(CountTargets(targets), SuperPower::Beam);
  RippleNeighbors();
  StartRoutine(CreateEffectDelay(std::move(targets)));
}

// Sweeps a circle of the shot's own size along the aim and lists each bubble once, in the order
// the cast returns them.
Bubble::BubbleList Bubble::GetHits(engine::Vec2 dir) const {
  BubbleList hits;
  // A zero aim has no direction to sweep, so it hits nothing.
  if (dir.SqrLength() == 0.f) return hits;
  const engine::CircleCollider2D* own = collider();
  // Without a collider to measure, the radius kept from before the shot is used.
  const float radius = own ? own->worldRadius() : radiusBeforeShoot;
  const std::uint32_t mask = engine::LayerNames::Bit(BoardComponents::kBubblesLayer);
  // Starting with the shot itself keeps it out of its own hits; the set also drops a bubble met
  // again through a second collider.
  std::set<const Bubble*> seen{this};
  for (const engine::RaycastHit2D& hit : engine::Physics2D::Of(world()).CircleCastAll(
           gameObject()->position(), radius, dir, engine::Physics2D::kInfinity, mask)) {
    const engine::Collider2D* c = hit.collider.get();
    // The collider may sit on a child object, so the bubble is looked up through the parents.
    // Anything on the layer without a Bubble is skipped.
    Bubble* b = c ? c->gameObject()->GetComponentInParent<Bubble>() : nullptr;
    if (b && seen.insert(b).second) hits.emplace_back(b);
  }
  return hits;
}

// Purely visual: a missing template logs a warning and returns null, and the beam's hits go on
// without the laser.
engine::GameObject* Bubble::ShowBeamLazer(engine::Vec2 dir) {
  if (!engine::TemplateLoader::Exists(kLaserPath)) {
    engine::Log::Warning("Missing effect template ", kLaserPath);
    return nullptr;
  }
  engine::GameObject* laser = engine::TemplateLoader::Instantiate(world(), kLaserPath);
  laser->SetPosition(gameObject()->position());
  // The laser's up axis (0, 1) turned onto the aim.
  const float degrees = std::atan2(dir.y, dir.x) * 180.f / std::numbers::pi_v<float> - 90.f;
  // An aim of (0, 1) gives 90 - 90 = 0 degrees, and (1, 0) gives 0 - 90 = -90, a clockwise quarter
  // turn.
  laser->SetRotation(degrees);
  // Added only when the template brings none, so that the laser is removed after the delay without
  // a second timer.
  if (!laser->GetComponent<DestroyDelay>()) laser->AddComponent<DestroyDelay>();
  return laser;
}

}  // namespace bubble
