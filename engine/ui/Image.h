#pragma once
// Image: a sprite (or a plain colour without one) stretched over its rect; Filled images show only
// fillAmount of it, cut horizontally, vertically or as a clock sweep. cornerRadius rounds a panel.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

class Image final : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
  using FillOrigin = int;

  std::shared_ptr<Sprite> sprite;  ///< nullptr: a plain rectangle of `color`
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = 0;
  bool fillClockwise = true;
  float cornerRadius = 0.0f;  ///< canvas units
  bool preserveAspect = false;

  [[nodiscard]] float fillAmount() const noexcept { return fillAmount_; }
  /// Clamped to 0..1.
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1.0f;
};
