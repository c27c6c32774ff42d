#include "engine/ParticleSystem.h"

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
  if (!playing_) {
    cycleTime_ = 0.f;
    emitDebt_ = 0.f;
  }
  playing_ = true;
  for (const Burst& b : bursts)
    if (b.time <= 0.f) Emit(b.count);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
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
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.f) return;
  StepParticles(dt);
  if (!playing_) return;
  float before = cycleTime_;
  float after = before + dt;
  for (const Burst& b : bursts)
    if (b.time > before && b.time <= after) Emit(b.count);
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
    float fade = p.lifetime > 0 ? 1.f - p.age / p.lifetime : 0.f;
    out.AddQuad(world, Rect{p.position.x - h, p.position.y - h, p.size, p.size}, sprite, {0, 0, 1, 1},
                p.color.WithAlpha(p.color.a * fade));
  }
}

}  // namespace engine
