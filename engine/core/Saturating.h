#pragma once
// Sums and products for stored counts (coins, levels): held at the ends of int's range instead of wrapping,
// so a balance near the top never turns into a large negative one.
#include <limits>

constexpr int SaturatingAdd(int a, int b) noexcept {
  if (b > 0 && a > std::numeric_limits<int>::max() - b) return std::numeric_limits<int>::max();
  if (b < 0 && a < std::numeric_limits<int>::min() - b) return std::numeric_limits<int>::min();
  return a + b;
}

constexpr int SaturatingMul(int a, int b) noexcept {
  const long long product = static_cast<long long>(a) * b;
  if (product > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (product < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(product);
}
