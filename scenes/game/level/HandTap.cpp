#include "scenes/game/level/HandTap.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void HandTap::Update() {
  phase_ = std::fmod(phase_ + Time::deltaTime / period, 1.0f);
  // Quick dip, slow lift: reads as a tap rather than a wobble.
  const float dip = phase_ < 0.3f ? phase_ / 0.3f : 1.0f - (phase_ - 0.3f) / 0.7f;
  transform()->localPosition = rest + toward * (dip * dip * (3.0f - 2.0f * dip));
}
