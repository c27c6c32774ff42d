#pragma once
// Moves one bubble: predicts a shot's path for the aim line, flies a fired shot along that same
// path wall by wall until it lands on the grid or the top border (Bubble::BubbleStopped) or is
// lost through the bottom border (Bubble::BubbleEndBottom), reacts to the sentry and boss trigger
// areas it crosses, and carries the shot's trail and a black hole's growth. Two further moves
// serve the obstacle modes: a fire bubble flying onto a board bubble, a bubble flying to a cell.
//
// Ownership: a component of every bubble object, beside its Bubble. The trail is a child object
// of the bubble. Flight segments are tweens named "BubbleMovement" that begin on the next frame;
// a segment's completion runs in the tween phase of the frame in which the shot arrives.
//
// Physics-query policies the flight relies on (engine/Physics2D.h):
//  - Casts see colliders as they stand at the call: the shot's own collider (a trigger on the
//    "Bubbles" layer once fired) is switched off around the casts after a wall, and a launcher
//    bubble's collider is off while it is aimed, so the shot never meets itself.
//  - A collider that the cast circle merely touches at its start is hit only when the cast moves
//    into it: a step that begins against the wall it just bounced off goes on to the next thing.
//  - queriesStartInColliders (on): a shot that starts overlapping a bubble meets it at distance
//    0 and lands where it is, rather than flying through it.
//  - queriesHitTriggers (on): any trigger on the "Bubbles" or "Bounds" layers counts as a hit,
//    so the sentry and boss trigger areas must live on other layers.

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "board/MoveParam.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/TriggerListener2D.h"
#include "engine/Tween.h"

namespace engine {
class GameObject;
}

namespace bubble {

class Bubble;

class BubbleMovement : public engine::Component, public engine::TriggerListener2D {
 public:
  static constexpr float SHOOTING_VELOCITY = 30.f;   // world units per second
  static constexpr float kSentrySlowSpeed = 1.f;     // world units per second after a sentry sees the shot
  static constexpr double kChangeSortDelay = 0.1;    // seconds after firing until the shot draws under effects
  static constexpr double kTrailRemoveDelay = 0.2;   // seconds
  static constexpr double kBlackHoleGrowTime = 1.0;  // seconds
  static constexpr double kFireFlightTime = 1.5;     // seconds of a fire bubble's flight onto its target
  static constexpr float kCellMoveMinTime = 0.2f;    // seconds, shortest flight of a bubble to its cell
  static constexpr float kCellMoveMaxTime = 1.5f;    // seconds, longest
  /// Wall contacts after which a path is given up: the launcher keeps aims off the horizontal,
  /// and a path that still bounces this often would never climb to the grid.
  static constexpr int kMaxBounces = 64;
  static constexpr const char* kMoveName = "BubbleMovement";
  static constexpr const char* kTopBorder = "TopBorder";
  static constexpr const char* kBottomBorder = "BottomCollectBorder";
  static constexpr const char* kSentryTag = "SentryObstacle";
  static constexpr const char* kBossTag = "BossObstacle";
  static constexpr std::string_view kTrailTemplate = "Effects/NewBubble/BubbleTrail";
  static constexpr const char* kFireTrailChild = "Fire";
  /// Render scale a black-hole shot grows to, by black-hole grade minus 1.
  static constexpr std::array<engine::Vec2, 3> blackHoleScale{{{1.f, 1.f}, {1.5f, 1.5f}, {2.f, 2.f}}};
  /// The launcher's full-size scale, where a black hole's growth starts.
  static constexpr engine::Vec2 kBigScale{1.f, 1.f};

  /// What one flight step meets and where the shot's centre is when it touches it.
  struct Step {
    std::optional<engine::RaycastHit2D> hit;
    engine::Vec2 end;  // the start position when nothing was met
  };

  void Awake() override;

  Bubble* bubble() const;
  engine::GameObject* trail() const;
  /// The record of the shot in flight (none before firing).
  const std::optional<MoveParam>& moveParam() const { return param_; }

  /// The points of the aim line from the bubble's position: one per wall, then the resting
  /// place. A path that meets nothing, or bounces kMaxBounces times, ends at its last point.
  std::vector<engine::Vec2> PredictPath(engine::Vec2 aimVelocity) const;
  /// Fires the shot along `dir`.
  void ShootBubble(engine::Vec2 dir);
  /// Removes the trail 0.2 s from now.
  void DestroyTrailDelay();
  /// Flies this (fire) bubble onto a board bubble in 1.5 s and takes its cell.
  void MoveToBubble(Bubble* target);
  /// Flies this bubble to a cell centre given in world space, in 0.2 to 1.5 s.
  void MoveToCellPos(engine::Vec2 cellCenter);

  /// One step from `position` along `velocity`: a thin probe, then the shot's own radius, picks
  /// the bubble; a border met first wins.
  Step NormalShootStep(engine::Vec2 position, engine::Vec2 velocity) const;
  /// The beam's step: the farthest thing a full-size cast meets.
  Step BeamShootStep(engine::Vec2 position, engine::Vec2 velocity) const;

  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  struct MoveArgs {
    engine::Vec2 destination;
    std::function<void()> onComplete;
  };

  float ShotRadius() const;
  static bool IsPathEnd(const engine::RaycastHit2D& hit);
  void MoveNormalSegment(bool afterWall);
  void StartMove(double speed);
  void FinishAsLost();
  void SlowDown();
  void OnBossHit(Bubble* boss);
  void AddTrail();
  void GrowBlackHole();
  void OnFireBubbleArrive(engine::Handle<Bubble> target);

  engine::Handle<Bubble> bubble_;
  engine::Handle<engine::GameObject> _trail;
  std::optional<MoveParam> param_;
  MoveArgs moveArgs;
  engine::Tween move_;
  int bounces_ = 0;
  bool flying_ = false;
};

}  // namespace bubble
