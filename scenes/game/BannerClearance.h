#pragma once
// BannerClearance: keeps a row of the HUD along the bottom of the screen (the round buttons) above the
// ad banner while one shows, and back in its place when none does.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

class BannerClearance : public Behaviour {
 public:
  Ref<Canvas> canvas;     ///< the canvas the row is on
  float margin = 10.0f;   ///< canvas units kept between the banner and the row

  void Start() override;
  /// Runs before the framing's LateUpdate, so the board is framed against the row where it now is.
  void Update() override;

 private:
  float baseY_ = 0;
  float lift_ = 0;
};
