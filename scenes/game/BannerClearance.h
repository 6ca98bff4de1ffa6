#pragma once
// BannerClearance: keeps a rectangle that reaches the bottom of the screen (the HUD's round buttons, the
// wallet's page) above the ad banner while one shows, and back in its place when none does.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

class BannerClearance : public Behaviour {
 public:
  Ref<Canvas> canvas;     ///< the canvas the rectangle is on
  float margin = 10.0f;   ///< canvas units kept between the banner and the rectangle

  void Start() override;
  /// Runs before the framing's LateUpdate, so the board is framed against the buttons where they now are.
  void Update() override;

 private:
  float baseY_ = 0;
  float lift_ = 0;
};
