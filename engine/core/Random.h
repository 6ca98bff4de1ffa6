#pragma once
// One seeded random source for the whole game, so a --seed run repeats exactly.
#include <cstdint>
#include <random>
#include <string>

class Random {
 public:
  static void InitState(std::uint32_t seed);
  /// Whole number in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  /// Number in [min, max], both ends included.
  static float Range(float min, float max);
  /// Number in [0, 1].
  static float value();
  static std::mt19937& Engine();
};

/// Globally unique identifiers (random, not from the seeded source).
struct Guid {
  static std::string NewGuid();
};
