#pragma once
// The state of a particle effect and a simple emission: while playing it emits `rateOverTime`
// particles per second and its bursts at their times within each cycle of `duration` seconds
// (repeating when looping); each particle starts at the object's world position, flies in a
// random direction at `startSpeed` with gravity, and lives `startLifetime` seconds. Particles
// are drawn as small sprites (the sprite, or plain squares) of `startSize` world units.
//
// Stop ends emission (existing particles live on unless cleared); Emit adds particles now,
// playing or not.
//
// Optional zones, each a world circle round an object's position, checked after each step:
//  - an attractor steers particles towards it at `attractSpeed` (coins flying into a purse);
//  - a trigger takes the particles that come inside it out of the system and calls
//    onTriggerEnter once per step with their number;
//  - a collider turns the particles that reach it back (their velocity mirrored on the circle
//    and scaled by `bounce`); they stop following the attractor, and onCollision is called once
//    per bounce.
// The callbacks run inside the step (the components' update phase); an object that is gone
// makes its zone do nothing. The system draws its own random numbers from a generator of its own, so
// effects never shift the game's shared random sequence. Time is the world's scaled time.
// Subclasses may extend the simulation through SpawnParticle and StepParticles.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Renderer.h"

namespace engine {

class GameObject;
class Sprite;

class ParticleSystem : public Renderer {
 public:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.f;
    float lifetime = 1.f;
    float size = 0.1f;
    Color color;
    bool bounced = false;  ///< turned back by the collider; no longer attracted
  };
  struct Burst {
    float time = 0.f;  ///< seconds into the cycle
    int count = 0;
  };

  void Awake() override;
  void Update() override;

  /// Starts (or resumes) emitting from the start of a cycle.
  void Play();
  /// Stops emitting; with `clear` also removes every particle.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  /// Adds `count` particles now (up to maxParticles).
  void Emit(int count);
  /// Advances the simulation by `seconds` (used by Update; tests may call it directly).
  void Simulate(float seconds);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_; }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // --- main settings ---
  float duration = 1.f;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 1.f;
  float startSpeed = 2.f;
  float startSize = 0.15f;
  Color startColor = Color::White();
  Vec2 gravity{0.f, 0.f};
  int maxParticles = 1000;
  // --- emission ---
  float rateOverTime = 10.f;
  std::vector<Burst> bursts;
  int burstCount() const { return static_cast<int>(bursts.size()); }
  std::shared_ptr<Sprite> sprite;
  // --- zones (see above) ---
  Handle<GameObject> attractor;
  float attractSpeed = 0.f;  ///< world units per second
  Handle<GameObject> trigger;
  float triggerRadius = 0.f;
  std::function<void(int entered)> onTriggerEnter;
  Handle<GameObject> collider;
  float collisionRadius = 0.f;
  float bounce = 0.5f;
  std::function<void()> onCollision;

  void SetRandomSeed(std::uint32_t seed) { random_.Seed(seed); }
  void EmitDraw(DrawList& out, const DrawContext& ctx) const override;

 protected:
  /// Fills a new particle; the base places it at the object and gives it the start values.
  virtual void SpawnParticle(Particle& p);
  /// Moves and ages particles; the base applies velocity and gravity and drops dead ones.
  virtual void StepParticles(float seconds);
  /// Applies the attractor, trigger and collider to the particles (after each step).
  void ApplyZones(float seconds);

  std::vector<Particle> particles_;
  Random random_{0x5EED};

 private:
  bool playing_ = false;
  float cycleTime_ = 0.f;
  float emitDebt_ = 0.f;
};

}  // namespace engine
