#pragma once
// LoadingManager_Ovaro: a plain loader that waits a set number of seconds and loads the game scene.
#include "engine/core/Behaviour.h"

class LoadingManager_Ovaro : public Behaviour {
 public:
  int waitSeconds = 0;  ///< whole seconds of game time

  void Start() override;
  Task loadScene();
};
