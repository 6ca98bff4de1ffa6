#pragma once
// BoardFraming: on the game camera, fits the level board into the band of the screen that the HUD
// leaves free (below the top labels and signs that are showing, above the round buttons and any ad
// banner), and keeps it there when the window changes size.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/game/level/LevelData.h"

class BoardFraming : public Behaviour {
 public:
  LevelRect board;                      ///< world area to show whole
  Ref<Canvas> canvas;                   ///< the HUD's canvas
  std::vector<Ref<RectTransform>> above;  ///< HUD parts along the top; the board stays below the lowest shown
  std::vector<Ref<RectTransform>> below;  ///< HUD parts along the bottom; the board stays above them
  float margin = 12.0f;                 ///< canvas units kept clear around the board

  void Start() override { Frame(); }
  void LateUpdate() override { Frame(); }
  /// Places the camera now.
  void Frame();
  /// The free band in screen pixels: {bottom, top}.
  [[nodiscard]] glm::vec2 Band();
};
