#include "engine/core/Random.h"

#include <cstdio>

// One seeded generator for the program (InitState, or --seed), so a run draws the same whatever its
// engines.
std::mt19937& Random::Engine() {
  static std::mt19937 rng(12345u);
  return rng;
}

void Random::InitState(std::uint32_t seed) { Engine().seed(seed); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  std::uniform_int_distribution<int> d(min, maxExclusive - 1);
  return d(Engine());
}

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // Inclusive of both ends: draw on a 24-bit lattice over [0, 1].
  std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
  float t = static_cast<float>(d(Engine())) / static_cast<float>(1u << 24);
  return min + (max - min) * t;
}

float Random::value() { return Range(0.0f, 1.0f); }

std::string Guid::NewGuid() {
  static std::random_device rd;
  std::uniform_int_distribution<unsigned> byte(0, 255);
  unsigned char b[16];
  for (auto& x : b) x = static_cast<unsigned char>(byte(rd));
  b[6] = (b[6] & 0x0F) | 0x40;
  b[8] = (b[8] & 0x3F) | 0x80;
  char out[37];
  std::snprintf(out, sizeof out, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return out;
}
