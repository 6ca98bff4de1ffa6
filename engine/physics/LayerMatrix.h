#pragma once
// LayerMatrix: which pairs of layers (0..31) pass through each other and send no events. Each physics
// world has its own, so a rule one engine set never reaches the next one's bodies.
#include <array>
#include <cstdint>

struct LayerMatrix {
  /// Bit b of entry a: layers a and b ignore each other.
  std::array<std::uint32_t, 32> ignored{};

  [[nodiscard]] bool Ignores(int a, int b) const noexcept {
    return a >= 0 && a <= 31 && b >= 0 && b <= 31 && ((ignored[a] >> b) & 1u);
  }
  /// Both layers in range (0..31).
  void Set(int a, int b, bool ignore) noexcept {
    if (ignore) {
      ignored[a] |= 1u << b;
      ignored[b] |= 1u << a;
    } else {
      ignored[a] &= ~(1u << b);
      ignored[b] &= ~(1u << a);
    }
  }
};
