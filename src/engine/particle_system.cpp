/*
 * Throws particles and draws them from their launch values and age alone, so no position is stored
 * or stepped. Play throws the burst and starts the steady flow, which Update feeds while it also
 * ages particles and removes those past their lifetime. Stopping ends only the flow; being
 * disabled also clears the air.
 */
#include "engine/particle_system.h"

#include "engine/runtime.h"

namespace engine {
namespace {

constexpr ParticleSystem::Range kScales{0.5f, 1};
// A particle that lives 2 seconds is opaque until 1.2 and at half its alpha at 1.6.
constexpr float kFadingShare = 0.4f;  // Of a particle's life, at its end.

}  // namespace

void ParticleSystem::Play() {
  // The position in the seed lets systems started in the same frame at different x differ.
  random_ = util::Random(runtime().clock().frame + std::hash<float>{}(object().WorldPosition().x));
  isThrowing_ = true;
  elapsed_ = owed_ = 0;
  for (int count = 0; count < settings.burst; ++count) Throw();
}

void ParticleSystem::Update() {
  const float step = runtime().clock().deltaTime;
  for (Particle& particle : particles_) particle.age += step;
  std::erase_if(particles_, [](const Particle& each) { return each.age >= each.lifetime; });
  if (!isThrowing_) return;

  elapsed_ += step;
  // The fraction carries over: at 30 a second and steps of 0.05, the first step owes 1.5 and
  // throws one, the next owes 2 and throws two.
  for (owed_ += settings.rate * step; owed_ >= 1; --owed_) Throw();
  if (!settings.loops && elapsed_ >= settings.duration) Stop();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::Throw() {
  const float speed = Pick(settings.speed);
  const int colorCount = static_cast<int>(settings.colors.size());
  particles_.push_back({.velocity = Rotated({speed, 0}, Pick(settings.direction)),
                        .spin = Pick(settings.spin),
                        .scale = Pick(kScales),
                        .color = settings.colors.at(random_.Range(0, colorCount)),
                        .lifetime = Pick(settings.lifetime)});
}

void ParticleSystem::Draw(Painter& painter) const {
  DrawState state = painter.state();
  if (!state.isOnCanvas) state.sortingOrder = sortingOrder;
  const Vec2 half{settings.size / 2, settings.size / 2};
  for (const Particle& particle : particles_) {
    const float age = particle.age;
    const Vec2 place = particle.velocity * age - Vec2{0, settings.gravity * age * age / 2};
    const float alpha = Clamp01((1 - age / particle.lifetime) / kFadingShare);
    // Nested in the painter's state, not in the local copy, which still holds the previous
    // particle's transform.
    state.transform = painter.state().transform.Nest(
        {Vec3::From(place), particle.spin * age, {particle.scale, particle.scale}});
    painter.Add(Picture{settings.sprite}, color * particle.color * kWhite.WithAlpha(alpha),
                {half * -1, half}, state);
  }
}

}  // namespace engine
