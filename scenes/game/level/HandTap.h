#pragma once
// HandTap: the tutorial hand's tapping motion: the hand dips toward the pin and back, over and over.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

class HandTap : public Behaviour {
 public:
  glm::vec3 rest{0.0f};      ///< local position at the top of the motion
  glm::vec3 toward{0.0f};    ///< local offset at the bottom of the motion
  float period = 0.9f;       ///< seconds per tap

  void OnEnable() override { phase_ = 0; }
  void Update() override;

 private:
  float phase_ = 0;
};
