#pragma once
// TutorialManager_Ovaro: kept on the scene for the tutorial; does nothing at start or per frame.
#include "engine/core/Behaviour.h"

class TutorialManager_Ovaro : public Behaviour {
 public:
  void Start() override {}
  void Update() override {}
};
