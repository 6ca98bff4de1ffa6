#pragma once
// ShakeFeedback: the screen-shake feedback player a bomb plays; a short shake of the main camera.
#include "engine/core/Behaviour.h"

class ShakeFeedback : public Behaviour {
 public:
  float duration = 0.3f;   ///< seconds of real time
  float strength = 0.15f;  ///< world units
  int playCount = 0;       ///< how often it has played, for tests

  void PlayFeedbacks();
};
