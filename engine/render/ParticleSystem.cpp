/*
 * Play appends particles to a shared vector, Update ages and moves them through Simulate, which
 * drops the expired ones, and Draw turns the rest into soft discs. Draw only reads that state, so
 * drawing twice between updates gives the same picture. Stop empties the vector at once.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Shapes.h"

void ParticleSystem::Play() {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const glm::vec3 origin = transform()->position();
  for (int i = 0; i < burstCount; ++i) {
    float a = unit(rng_) * 2.0f * std::numbers::pi_v<float>;
    float speed = startSpeed * (0.5f + 0.5f * unit(rng_));
    // The lifetime is kept at 1 ms or more because Draw divides by it.
    particles_.push_back({origin,
                          glm::vec3(std::cos(a), std::sin(a), 0.0f) * speed,
                          0.0f,
                          std::max(startLifetime * (0.7f + 0.3f * unit(rng_)), 1e-3f),
                          startSize * (0.6f + 0.4f * unit(rng_))});
  }
}

void ParticleSystem::Stop() { particles_.clear(); }

void ParticleSystem::Update() { Simulate(Time::unscaledDeltaTime); }

void ParticleSystem::Simulate(float dt) {
  for (auto& p : particles_) {
    p.age += dt;
    // Velocity changes first, so the move below already uses this step's gravity.
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Draw(const WorldView& view, DrawList& list) const {
  const float ppu = view.pixelsPerUnit();
  for (const auto& p : particles_) {
    float k = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    glm::vec4 c = startColor;
    // Halfway through life (k = 0.5) both opacity and radius stand at 75%; at the end opacity is 0
    // and the radius is half.
    c.a *= 1.0f - k * k;
    float r = p.size * 0.5f * ppu * (1.0f - 0.5f * k);
    shapes::FillSoftDisc(list, view.ToScreen(p.position), r, c, 0.55f);
  }
}
