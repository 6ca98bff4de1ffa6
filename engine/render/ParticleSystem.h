#pragma once
// ParticleSystem: a burst of soft round particles thrown out from the object's position when played,
// pulled by gravity, fading and shrinking over their life. Simulated in real time, so a paused game
// (time scale 0) still finishes its effects. Particles live in world space: moving the object after
// Play does not drag them along.
#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/Renderer.h"

class ParticleSystem : public Behaviour, public WorldDrawable {
 public:
  int burstCount = 24;
  float startSpeed = 4.0f;      ///< world units per second; each particle gets 50%..100% of it
  float startLifetime = 0.8f;   ///< seconds; each particle gets 70%..100% of it
  float startSize = 0.3f;       ///< diameter, world units
  glm::vec4 startColor{1.0f, 0.85f, 0.3f, 1.0f};
  float gravity = 6.0f;         ///< world units per second squared, downwards
  int sortingOrder = 0;

  /// Emits a new burst (on top of any particles still alive).
  void Play();
  /// Ends the effect now: no particle stays.
  void Stop();
  /// From Play until the last particle of the burst has faded, or until Stop.
  [[nodiscard]] bool isPlaying() const noexcept { return !particles_.empty(); }
  [[nodiscard]] std::size_t particleCount() const noexcept { return particles_.size(); }

  void Update() override;

  [[nodiscard]] int drawOrder() const override { return sortingOrder; }
  [[nodiscard]] bool drawable() const override { return isActiveAndEnabled(); }
  void Draw(const WorldView& view, DrawList& list) const override;

 private:
  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
    float size;
  };
  /// Advances the particles by `dt` seconds of real time.
  void Simulate(float dt);
  std::vector<Particle> particles_;
  // Its own source: effects must not change what a seeded run of the game does.
  std::minstd_rand rng_{0x5eed};
};
