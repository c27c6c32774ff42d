/*
 * Runs a particle effect from the frame time. Each Simulate call moves and ages the live
 * particles, applies the attractor, collider and trigger zones, and then, only while playing,
 * emits new ones. Emission comes last, so new particles first move on the next step. Stopping ends
 * emission, but particles already out live on unless cleared. The cycle time and the emission
 * remainder carry over between frames.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/World.h"

namespace engine {

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(static_cast<float>(world().time().deltaTime)); }

void ParticleSystem::Play() {
  // Playing again while already playing keeps the place in the cycle and the remainder.
  if (!playing_) {
    cycleTime_ = 0.f;
    emitDebt_ = 0.f;
  }
  playing_ = true;
  // Simulate fires only bursts later than the start of its step, so those at time 0 have to fire
  // here.
  for (const Burst& b : bursts)
    if (b.time <= 0.f) Emit(b.count);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  // Particles beyond maxParticles are dropped, not queued.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    Particle p;
    SpawnParticle(p);
    particles_.push_back(p);
  }
}

void ParticleSystem::SpawnParticle(Particle& p) {
  float angle = random_.Range(0.f, 2.f * kPi);
  p.position = gameObject()->position();
  p.velocity = Vec2{std::cos(angle), std::sin(angle)} * startSpeed;
  p.lifetime = startLifetime;
  p.size = startSize;
  p.color = startColor;
}

void ParticleSystem::StepParticles(float dt) {
  for (Particle& p : particles_) {
    // Velocity changes before position, so this step already moves with the new velocity.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::ApplyZones(float dt) {
  if (const GameObject* target = attractor.get(); target && attractSpeed > 0.f) {
    const Vec2 at = target->position();
    for (Particle& p : particles_) {
      // Steering would overwrite the rebound velocity of a particle that has bounced.
      if (p.bounced) continue;
      const Vec2 to = at - p.position;
      // The next StepParticles uses this velocity. At distance 1 and dt 0.1 the speed is capped at
      // 10, one step's worth.
      const float distance = to.Length();
      // Steer, never overshoot: the last step lands on the target.
      if (distance > 0.f) p.velocity = to * (std::min(attractSpeed, distance / dt) / distance);
    }
  }
  if (const GameObject* target = collider.get(); target && collisionRadius > 0.f) {
    const Vec2 at = target->position();
    int bounces = 0;
    for (Particle& p : particles_) {
      const Vec2 out = p.position - at;
      const float distance = out.Length();
      if (p.bounced || distance > collisionRadius) continue;
      // A particle exactly at the centre has no outward direction, so up is used.
      const Vec2 normal = distance > 0.f ? out * (1.f / distance) : Vec2{0.f, 1.f};
      const float into = Vec2::Dot(p.velocity, normal);
      // Only inward motion is reflected. Velocity (3, -4) against normal (0, 1) has into = -4 and
      // becomes (3, 4), then is scaled by bounce.
      if (into < 0.f) p.velocity = (p.velocity - normal * (2.f * into)) * bounce;
      p.position = at + normal * collisionRadius;
      p.bounced = true;
      ++bounces;
    }
    // Called after the loop, so a handler that emits or clears particles cannot disturb the
    // iteration.
    for (int i = 0; i < bounces && onCollision; ++i) onCollision();
  }
  if (const GameObject* target = trigger.get(); target && triggerRadius > 0.f) {
    const Vec2 at = target->position();
    const auto inside = [&](const Particle& p) { return Vec2::Distance(p.position, at) <= triggerRadius; };
    // Particles that enter are removed, so each is counted once.
    const auto entered = static_cast<int>(std::erase_if(particles_, inside));
    if (entered > 0 && onTriggerEnter) onTriggerEnter(entered);
  }
}

void ParticleSystem::Simulate(float dt) {
  // Also keeps ApplyZones from dividing by a zero dt.
  if (dt <= 0.f) return;
  StepParticles(dt);
  ApplyZones(dt);
  if (!playing_) return;
  float before = cycleTime_;
  float after = before + dt;
  for (const Burst& b : bursts)
    if (b.time > before && b.time <= after) Emit(b.count);
  // The fraction carries over: 30 a second at dt 0.05 is 1.5, so one particle is emitted now and
  // two on the next step.
  emitDebt_ += rateOverTime * dt;
  int whole = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(whole);
  Emit(whole);
  cycleTime_ = after;
  if (duration > 0.f && cycleTime_ >= duration) {
    if (!loop) {
      playing_ = false;
      return;
    }
    // Keeps the excess time: with duration 2, a cycle time of 2.1 wraps to 0.1. Bursts up to 0.1
    // fire at once because the next step starts after them.
    cycleTime_ = std::fmod(cycleTime_, duration);
    for (const Burst& b : bursts)
      if (b.time <= cycleTime_) Emit(b.count);
  }
}

void ParticleSystem::EmitDraw(DrawList& out, const DrawContext& ctx) const {
  DrawContext world = ctx;
  world.toScreen = ctx.worldToScreen;
  for (const Particle& p : particles_) {
    float h = p.size * 0.5f;
    // Opacity falls linearly to zero over the lifetime.
    float fade = p.lifetime > 0 ? 1.f - p.age / p.lifetime : 0.f;
    out.AddQuad(world, Rect{p.position.x - h, p.position.y - h, p.size, p.size}, sprite, {0, 0, 1, 1},
                p.color.WithAlpha(p.color.a * fade));
  }
}

}  // namespace engine
