#pragma once
// CanvasGroup: multiplies the alpha of every graphic below its object.
#include "engine/core/Behaviour.h"

class CanvasGroup : public Behaviour {
 public:
  float alpha = 1.0f;
};
