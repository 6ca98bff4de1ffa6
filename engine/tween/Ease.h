#pragma once
// Ease: the easing curves tweens are shaped by, under the names the game's editor data uses.
#include <optional>
#include <string_view>

namespace tween {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
};

/// The ease a tween has when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
/// The overshoot a tween has when none is set (Back's classic 1.70158; one flash for the Flash family).
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Eased progress for `t` in [0, 1] (clamped): 0 at the start, 1 at the end; Back and Elastic leave
/// [0, 1] on the way. `overshoot` is Back's overshoot, or for the Flash family the number of flashes
/// (whole part, at least 1); `period` (-1 … 1) is how the flashes fade: > 0 dying down towards the
/// end value, < 0 growing, 0 all full. So the Flash family at its default settings (one flash,
/// period 0) is a single pass: Flash = Linear, InFlash = InQuad, OutFlash = OutQuad, InOutFlash = InOutQuad.
/// An even number of flashes ends back at 0.
[[nodiscard]] float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

[[nodiscard]] const char* ToString(Ease ease);
/// The ease of that name ("OutBack", "InOutFlash"), or nothing.
[[nodiscard]] std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace tween
