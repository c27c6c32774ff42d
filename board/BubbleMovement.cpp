/*
 * Flies a shot as a chain of straight tweens, working out each leg with circle casts when it
 * begins. ShootBubble stores the direction in param_ and starts the first leg; a leg ending at a
 * side wall starts the next, and one ending at a bubble or a named border hands over to Bubble.
 * The aim line uses the same step function, so on an unchanged board it bends where the flight
 * will. Trigger contacts can slow a leg or end the flight early, but count only while flying_ is
 * set. Moves onto a target bubble or to a cell are single tweens outside this chain.
 */
#include "board/BubbleMovement.h"

#include <algorithm>

#include "board/BoardComponents.h"
#include "board/Bubble.h"
#include "board/GameView.h"
#include "board/Vector2Ex.h"
#include "core/resources/AudioManager.h"
#include "engine/CircleCollider2D.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/LayerNames.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Rigidbody2D.h"
#include "engine/SortingGroup.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"
#include "obstacles/BubbleObstacle.h"

namespace bubble {
namespace {

constexpr const char* kChangeSortCall = "ChangeSort";
constexpr const char* kDestroyTrailCall = "DestroyTrail";

std::uint32_t BubblesMask() { return engine::LayerNames::Bit(BoardComponents::kBubblesLayer); }
std::uint32_t BoundsMask() { return engine::LayerNames::Bit(BoardComponents::kBoundsLayer); }

bool OnLayer(const engine::RaycastHit2D& hit, int layer) {
  const engine::Collider2D* c = hit.collider.get();
  return c && c->layer() == layer;
}

bool Named(const engine::RaycastHit2D& hit, std::string_view name) {
  const engine::Collider2D* c = hit.collider.get();
  return c && c->gameObject()->name() == name;
}

// Gives the circle's centre, not the contact point: a hit at (2, 5) with normal (-1, 0) and radius
// 0.5 puts the centre at (1.5, 5).
engine::Vec2 StepEnd(const engine::RaycastHit2D& hit, float radius) { return hit.point + hit.normal.Normalized() * radius; }



void SetSortingOrder(engine::GameObject* object, int order) {
  auto* group = object->GetComponent<engine::SortingGroup>();
  if (!group) group = object->AddComponent<engine::SortingGroup>();
  group->SetSortingOrder(order);
}

}  // namespace

void BubbleMovement::Awake() { bubble_ = gameObject()->GetComponent<Bubble>(); }

Bubble* BubbleMovement::bubble() const { return bubble_.get(); }

engine::GameObject* BubbleMovement::trail() const { return _trail.get(); }

float BubbleMovement::ShotRadius() const {
  const Bubble* b = bubble_.get();
  const engine::CircleCollider2D* c = b ? b->collider() : nullptr;
  return c ? c->worldRadius() : Bubble::radiusBeforeShoot;
}

// A side wall is recognised by elimination: a hit that is neither a bubble nor one of the two
// named borders makes the path bounce.
bool BubbleMovement::IsPathEnd(const engine::RaycastHit2D& hit) {
  return OnLayer(hit, BoardComponents::kBubblesLayer) || Named(hit, kTopBorder) || Named(hit, kBottomBorder);
}

BubbleMovement::Step BubbleMovement::NormalShootStep(engine::Vec2 position, engine::Vec2 velocity) const {
  const engine::Physics2D& physics = engine::Physics2D::Of(world());
  const float r = ShotRadius();
  Step step{std::nullopt, position};

  // The thin probe forgives near misses: a gap the probe passes through lets the shot fly on to
  // the bubble behind it; only a probe that meets nothing leaves the choice to the full radius.
  std::optional<engine::RaycastHit2D> bubbleHit =
      physics.CircleCast(position, Bubble::radiusBeforeShoot, velocity, engine::Physics2D::kInfinity, BubblesMask());
  if (!bubbleHit) bubbleHit = physics.CircleCast(position, r, velocity, engine::Physics2D::kInfinity, BubblesMask());
  std::optional<engine::RaycastHit2D> borderHit =
      physics.CircleCast(position, r, velocity, engine::Physics2D::kInfinity, BoundsMask());

  if (bubbleHit) {
    // A border met before that bubble wins; bubbles the full-size shot only grazes on the way
    // are passed over.
    const engine::Collider2D* target = bubbleHit->collider.get();
    // The first match ends the loop, so this relies on the cast listing its hits from near to far.
    // The hit kept here comes from the full-radius cast, so its point and normal suit StepEnd with
    // r, which those of the thin probe would not.
    for (engine::RaycastHit2D& hit :
         physics.CircleCastAll(position, r, velocity, engine::Physics2D::kInfinity, BubblesMask() | BoundsMask())) {
      if (OnLayer(hit, BoardComponents::kBoundsLayer) || hit.collider.get() == target) {
        step.hit = std::move(hit);
        break;
      }
    }
  } else if (borderHit) {
    step.hit = std::move(borderHit);
  }
  if (step.hit) step.end = StepEnd(*step.hit, r);
  return step;
}

BubbleMovement::Step BubbleMovement::BeamShootStep(engine::Vec2 position, engine::Vec2 velocity) const {
  const engine::Physics2D& physics = engine::Physics2D::Of(world());
  const float r = ShotRadius();
  Step step{std::nullopt, position};
  std::vector<engine::RaycastHit2D> hits =
      physics.CircleCastAll(position, r, velocity, engine::Physics2D::kInfinity, BubblesMask() | BoundsMask());
  if (!hits.empty()) {
    // The last hit is the farthest, so the beam's end lies beyond the bubbles and borders it
    // crosses.
    step.hit = std::move(hits.back());
    step.end = StepEnd(*step.hit, r);
  }
  return step;
}

std::vector<engine::Vec2> BubbleMovement::PredictPath(engine::Vec2 aimVelocity) const {
  const engine::Vec2 start = gameObject()->position();
  std::vector<engine::Vec2> path{start};
  const Bubble* b = bubble_.get();
  if (b && b->superPower() == SuperPower::Beam) {
    // A beam that meets nothing has no second point: the line ends at the launcher.
    Step step = BeamShootStep(start, aimVelocity);
    if (step.hit) path.push_back(step.end);
    return path;
  }
  engine::Vec2 position = start;
  engine::Vec2 velocity = aimVelocity;
  for (int bounces = 0;;) {
    Step step = NormalShootStep(position, velocity);
    if (!step.hit) break;
    path.push_back(step.end);
    if (IsPathEnd(*step.hit)) break;
    // Counted as in MoveNormalSegment, so line and flight give up at the same wall. With a limit
    // of 64 the path holds at most 65 points: the start and 64 contacts.
    if (++bounces >= kMaxBounces) break;
    velocity = Vector2Ex::FullyBounce(velocity, step.hit->normal);
    position = step.end;
  }
  return path;
}

void BubbleMovement::ShootBubble(engine::Vec2 dir) {
  Bubble* b = bubble_.get();
  if (!b) {
    engine::Log::Error("BubbleMovement: the shot carries no Bubble");
    return;
  }
  param_ = MoveParam{dir, true};
  bounces_ = 0;
  // A beam has no flight: it takes effect from where it stands, and BeamStopped works from the
  // direction alone.
  if (b->superPower() == SuperPower::Beam) {
    b->BubbleStopped(*param_);
    return;
  }
  Invoke(kChangeSortCall, kChangeSortDelay, [this] { SetSortingOrder(gameObject(), GameView::BUBBLE_SORTING_ORDER); });
  AudioManager::Play("shoot");
  flying_ = true;
  // The first leg is cast before the collider is switched on below, so the shot cannot meet
  // itself.
  MoveNormalSegment(false);

  const SuperPower power = b->superPower();
  if (power == SuperPower::None) AddTrail();
  // On a boss run every shot, powers included, carries a body so that the boss's trigger sees it.
  const GameView* view = b->gameView();
  if (power == SuperPower::None || (view && view->IsBossRun())) {
    if (engine::CircleCollider2D* c = b->collider()) {
      c->SetEnabled(true);
      c->SetTrigger(true);
    }
    // Continuous detection comes with every moving circle: the physics sweeps it along its path.
    if (!gameObject()->GetComponent<engine::Rigidbody2D>())
      gameObject()->AddComponent<engine::Rigidbody2D>(engine::BodyType::Kinematic);
  }
  if (power == SuperPower::BlackHole) GrowBlackHole();
}

void BubbleMovement::MoveNormalSegment(bool afterWall) {
  Bubble* b = bubble_.get();
  if (!b || !param_) return;
  engine::CircleCollider2D* own = b->collider();
  // The earlier state is restored after the casts rather than forced on, since a power shot
  // outside a boss run does not get its collider enabled by ShootBubble.
  const bool ownWasOn = own && own->enabled();
  if (afterWall) {
    AudioManager::Play("rebound");
    if (own) own->SetEnabled(false);
  }
  const Step step = NormalShootStep(gameObject()->position(), param_->moveDir);
  if (afterWall && own) own->SetEnabled(ownWasOn);

  // Destination and completion stay in moveArgs so that SlowDown can restart this same leg.
  moveArgs.destination = step.end;
  // The completions hold a handle, not a raw pointer, because the bubble may be destroyed before
  // the leg ends.
  engine::Handle<BubbleMovement> self(this);
  if (!step.hit) {
    // No border around the shot: it has no resting place and is lost where it is.
    moveArgs.onComplete = [self] {
      if (BubbleMovement* m = self.get()) m->FinishAsLost();
    };
  } else if (!IsPathEnd(*step.hit)) {
    // The direction turns as soon as the leg is planned, so while the shot is still flying towards
    // the wall moveParam() already reports the direction it will leave in.
    param_->moveDir = Vector2Ex::FullyBounce(param_->moveDir, step.hit->normal);
    const bool givenUp = ++bounces_ >= kMaxBounces;
    moveArgs.onComplete = [self, givenUp] {
      BubbleMovement* m = self.get();
      if (!m) return;
      if (givenUp) m->FinishAsLost();
      else m->MoveNormalSegment(true);
    };
  } else if (Named(*step.hit, kBottomBorder)) {
    moveArgs.onComplete = [self] {
      if (BubbleMovement* m = self.get()) m->FinishAsLost();
    };
  } else {
    moveArgs.onComplete = [self] {
      BubbleMovement* m = self.get();
      if (!m || !m->param_) return;
      // Cleared before the landing runs, so triggers met during its effects no longer slow or stop
      // the shot.
      m->flying_ = false;
      if (Bubble* shot = m->bubble_.get()) shot->BubbleStopped(*m->param_);
    };
  }
  StartMove(SHOOTING_VELOCITY);
}

void BubbleMovement::StartMove(double speed) {
  // The tween is timed by speed, not by the 0 passed as duration: 15 units at 30 units per second
  // take 0.5 s.
  move_ = engine::Tween::MoveTo(gameObject(), moveArgs.destination, 0)
              .SetSpeed(speed)
              .SetEase(engine::Ease::Linear)
              .SetName(kMoveName)
              .OnComplete(moveArgs.onComplete);
}

void BubbleMovement::FinishAsLost() {
  flying_ = false;
  if (Bubble* b = bubble_.get()) b->BubbleEndBottom();
}

// Restarts the current leg from the shot's present position with the same end and completion. The
// slowdown lasts for this leg only, because MoveNormalSegment starts the next one at
// SHOOTING_VELOCITY again.
void BubbleMovement::SlowDown() {
  move_.Stop(false);
  StartMove(kSentrySlowSpeed);
}

void BubbleMovement::OnTriggerEnter2D(engine::Collider2D* other) {
  Bubble* b = bubble_.get();
  if (!b || !flying_ || !other) return;
  if (other->CompareTag(kSentryTag)) {
    if (b->superPower() != SuperPower::None) return;
    const Bubble* sentry = other->gameObject()->GetComponentInParent<Bubble>();
    if (!sentry) return;
    const BubbleModel::Color sentryColor = sentry->bubbleModel().sentryColor;
    // One shared colour is enough: a red and blue shot is seen by a blue sentry, while a red one
    // passes at full speed.
    if ((b->bubbleModel().colorMask() & BubbleModel::GetColorMask(std::span(&sentryColor, 1))) == 0) return;
    SlowDown();
    sentry->ForEachObstacle([b](BubbleObstacle& o) { o.CheckedTarget(b); });
  } else if (other->CompareTag(kBossTag)) {
    OnBossHit(other->gameObject()->GetComponentInParent<Bubble>());
  }
}

// Called only from OnTriggerEnter2D, which has already checked that bubble_ is alive and the shot
// is flying.
void BubbleMovement::OnBossHit(Bubble* boss) {
  Bubble* b = bubble_.get();
  // The boss answers the hit first.
  if (boss) boss->ForEachObstacle([b](BubbleObstacle& o) { o.OnBossHit(b); });
  move_.Stop(false);
  flying_ = false;
  if (GameView* view = b->gameView()) view->SetBossHitFlag(true);
  engine::Log::Info("BossObstacle");
  // The false stopEnd makes ColorNewMatched burst the shot without giving it a cell. This
  // overwrites the flight's record, so the direction it was flying in is lost from here on.
  param_ = MoveParam{{0.f, 0.f}, false};
  b->BubbleStopped(*param_);
}

void BubbleMovement::AddTrail() {
  Bubble* b = bubble_.get();
  if (!engine::TemplateLoader::Exists(kTrailTemplate)) {
    engine::Log::Warning("Missing effect template ", kTrailTemplate);
    return;
  }
  engine::GameObject* trail = engine::TemplateLoader::Instantiate(world(), kTrailTemplate, gameObject());
  trail->SetLocalPosition({});
  trail->SetZ(0.f);
  _trail = trail;
  // The trail's children are found by colour name, so a two-colour shot lights two of them; a
  // colour without a child is skipped.
  for (BubbleModel::Color color : b->bubbleModel().colors)
    if (engine::GameObject* child = trail->Find(BubbleModel::ColorName(color))) child->SetActive(true);
  const auto& kinds = b->bubbleModel().specialEffectTypes;
  if (!kinds.empty() && kinds.front() == BubbleModel::SpecialEffectType::Fire)
    if (engine::GameObject* fire = trail->Find(kFireTrailChild)) fire->SetActive(true);
}

void BubbleMovement::DestroyTrailDelay() {
  // The trail is captured now, so a new one attached during the delay is neither destroyed nor
  // forgotten when the call runs.
  engine::Handle<engine::GameObject> trail = _trail;
  Invoke(kDestroyTrailCall, kTrailRemoveDelay, [this, trail] {
    if (engine::GameObject* t = trail.get()) world().Destroy(t);
    if (_trail == trail) _trail.reset();
  });
}

void BubbleMovement::GrowBlackHole() {
  // The data hub's black-hole skill grade, within the grades the scales know.
  const int grade = std::clamp(Bubble::PowerGrade(SuperPower::BlackHole), 1, static_cast<int>(blackHoleScale.size()));
  engine::Handle<Bubble> shot = bubble_;
  engine::Tween::Value(gameObject(), kBigScale, blackHoleScale[static_cast<std::size_t>(grade - 1)],
                       kBlackHoleGrowTime,
                       [shot](engine::Vec2 scale) {
                         if (Bubble* b = shot.get()) b->SetRenderScale(scale);  // OnBlackHoleMove
                       })
      .SetEase(engine::Ease::OutExpo);
}

void BubbleMovement::MoveToBubble(Bubble* target) {
  if (!target) return;
  AddTrail();
  engine::Handle<Bubble> handle(target);
  engine::Handle<BubbleMovement> self(this);
  // The target's local position is used as this bubble's own local destination, so both must share
  // the same parent space.
  engine::Tween::MoveTo(gameObject(), target->gameObject()->localPosition(), kFireFlightTime, engine::Space::Local)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, handle] {
        if (BubbleMovement* m = self.get()) m->OnFireBubbleArrive(handle);
      });
}

void BubbleMovement::OnFireBubbleArrive(engine::Handle<Bubble> target) {
  Bubble* b = bubble_.get();
  Bubble* t = target.get();
  GameView* view = b ? b->gameView() : nullptr;
  // The target may have vanished during the flight; then the board is left untouched.
  if (!t || !view) return;
  const Vector2Int cell = view->LocateBubble(t->gameObject());
  // The target leaves its cell first, so the staging counts lose its colours.
  view->RemoveBubbleFromCell(t);
  view->SetBubbleAtCell(cell.y, cell.x, b, true, true, false);
  SetSortingOrder(gameObject(), GameView::BUBBLE_SORTING_ORDER);
  b->ForEachObstacle([](BubbleObstacle& o) { o.OnMoveEnd(); });  // a fire shows its arrival
  DestroyTrailDelay();
  // Destroyed last, because the steps above still use the target to find its cell and take it off
  // the board.
  world().Destroy(t->gameObject());
}

void BubbleMovement::MoveToCellPos(engine::Vec2 cellCenter) {
  engine::GameObject* self = gameObject();
  const engine::GameObject* parent = self->parent();
  // The tween runs in local space, so the world position is converted first: under an unrotated,
  // unscaled parent at (10, 0), a cell at (12, 3) becomes (2, 3).
  const engine::Vec2 local = parent ? parent->InverseTransformPoint(cellCenter) : cellCenter;
  // Each call draws its own duration, so bubbles sent off together arrive at different moments.
  // The view is told of each arrival separately through OnSetBubblePosEnd.
  const float seconds = engine::Random::Shared().Range(kCellMoveMinTime, kCellMoveMaxTime);
  self->SetZ(0.f);
  engine::Handle<Bubble> b = bubble_;
  engine::Tween::MoveTo(self, local, seconds, engine::Space::Local)
      .SetEase(engine::Ease::Linear)
      .OnComplete([b] {
        if (Bubble* bubble = b.get())
          if (GameView* view = bubble->gameView()) view->OnSetBubblePosEnd();
      });
}

}  // namespace bubble
