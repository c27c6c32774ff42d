#pragma once
// A sentry: a colourless bubble with a colour of its own (BubbleModel::sentryColor) that watches
// the shots flying past. Its obstacle object is a trigger tagged "SentryObstacle"; when a plain
// shot whose colours include the sentry's enters it, the shot's flight slows the shot and calls
// CheckedTarget: a bullet flies to the shot in 0.15 s and shoots it down (the shot blasts and the
// round's shot is over), and the sentry takes its next colour. It shields against plain hits; a
// powered hit destroys its bubble.
//
// Ownership: it listens to "event_game_start" from its first frame until its object goes. The
// bullet and its relay are children of its object; the shot is held by handle, so a bullet that
// arrives after its shot is gone only shows the sentry's new colour.

#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "obstacles/BubbleObstacle.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace bubble {

class AnimationEvent;

class SentryObstacle : public BubbleObstacle {
 public:
  /// Seconds the bullet takes to reach the shot.
  static constexpr float kBulletSeconds = 0.15f;
  static constexpr const char* kColorAnim = "Eye2";
  static constexpr const char* kBulletAnim = "Fire";

  void Start() override;
  /// The bubble goes and the sentry leaves the list.
  bool EarlyTakeHit(Bubble* source) override;
  /// A plain shot of its colour entered the trigger: the bullet leaves and the sentry's model
  /// takes its next colour; a shot with a super power is let through.
  void CheckedTarget(Bubble* shot) override;
  /// The level's play starts: the sentry is drawn above the bubbles and shows its colour.
  void OnGameStart();
  /// Plays the colour animation from its start and tints the sentry's pictures.
  void ChangeTargetColor();
  /// The bullet reached the shot: the shot (when still there) blasts and the shot's part of the
  /// round ends; the pictures show the new colour.
  void OnBulletArrive(const engine::Handle<Bubble>& shot);
  /// The bullet's animation ended: its object hides and its effect goes back to its origin.
  void BulletEnd();

  static void Read(SentryObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx);

  engine::Handle<engine::Animator> colorAnimator;
  engine::Handle<engine::GameObject> bullet;        // shown while a bullet is under way
  engine::Handle<engine::GameObject> bulletEffect;  // the part that flies to the shot
  engine::Handle<AnimationEvent> bulletEvent;       // the bullet animation's relay
  std::vector<engine::Handle<engine::SpriteRenderer>> tintRenders;

 private:
  engine::Tween bulletMove_;
};

}  // namespace bubble
