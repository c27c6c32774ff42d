#pragma once
// The boss of a boss run, on a bubble that never enters the grid: it shields against every hit
// (a hit reaches it only as a boss hit, which ends the stage), patrols back and forth over the
// stage's move points once the stage starts, walks to the start cell of the next stage, and on
// the final stage plays its death, whose animation event removes its bubble.
//
// Patrol: StartMove(index) tweens the bubble to move point `index` at kMoveSpeed; a missing
// index turns the direction round and goes back to the point just reached, so over points 1..N
// the boss visits 1, 2, ..., N, N, N-1, ..., 1, 1, 2, ... (a zero-length leg at each end, which
// completes on a later frame like any tween, so no leg ever starts the next one within itself).
//
// Ownership: a component on the obstacle object under its bubble. Instance() is a weak handle
// to the live boss: it reads null once the boss's bubble is gone, so a replay that clears the
// board never destroys a boss twice. The board's move points are read through the bubble's board.

#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "obstacles/BubbleObstacle.h"

namespace engine {
class Animator;
class CircleCollider2D;
}  // namespace engine

namespace bubble {

class AnimationEvent;

class BossObstacle : public BubbleObstacle {
 public:
  /// World units per second of the patrol and of the walk to the next stage.
  static constexpr float kMoveSpeed = 5.f;
  static constexpr const char* kHitState = "demonhit";
  static constexpr const char* kDeadState = "demondead";
  /// The tween names of the patrol and of the walk.
  static constexpr const char* kPatrolTween = "BossPatrol";
  static constexpr const char* kWalkTween = "BossWalk";

  /// The boss of the board; null when there is none or its bubble is gone.
  static BossObstacle* Instance();
  /// Read as BossObstacle::MoveEnd: the walk to the next stage's start cell has ended.
  static bool MoveEnd();
  /// Destroys the boss's bubble object now (the board is cleared); nothing without a boss.
  static void DestroyInstance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool Shielding(Bubble* source) override;
  bool EarlyTakeHit(Bubble* source) override;
  /// Every path that reaches the boss: the patrol stops where it is, and the hit (or, on the
  /// final stage, the death) plays.
  void OnBossHit(Bubble* source) override;
  /// The power being resolved forgets that it counted the boss.
  void ClearHitMark() override;

  /// "event_game_start": the bubble's own collider goes off (shots meet the trigger instead),
  /// the patrol starts towards point 2.
  void OnGameStart();
  /// Enables or disables the collider of the boss's bubble.
  void SetBubbleCollider(bool enabled);
  /// One leg of the patrol (see above).
  void StartMove(int index);
  /// Stops the patrol and plays the hit animation or, on the final stage, the death.
  void OnBossHit();
  /// Plays the death ("demondead").
  void OnBossLevelWin();
  /// Walks the bubble to a position in the container's local space; MoveEnd() reads true on arrival.
  void StartMoveToNextLevel(engine::Vec2 bossStartPos);
  void MoveNextEnd();
  /// The death animation's event: the boss's bubble goes.
  void OnBossDestroy();

  /// The patrol's direction, +1 or -1.
  int offset = 1;
  /// The move point the patrol is walking to; 0 before the patrol starts.
  int targetPoint = 0;
  bool moveEnd = false;
  /// The boss is already among the targets of the power being resolved.
  bool NeedHit = false;

  // Template values.
  engine::Handle<AnimationEvent> animEvent;
  engine::Handle<engine::Animator> bossAnimator;

  static void Read(BossObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx);

 private:
  static inline engine::Handle<BossObstacle> sInstance;
  int relayId_ = 0;  // the relay listener of OnBossDestroy
  bool subscribed_ = false;
};

}  // namespace bubble
