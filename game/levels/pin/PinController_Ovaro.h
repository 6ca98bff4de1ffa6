#pragma once
// PinController_Ovaro: a pin the player pulls. A touch completes its tutorial step; lifting the finger
// slides it out along its track, and it is gone 0.6 s later.
#include "engine/core/Behaviour.h"

// final: the level counts its pins over the whole scene by exact type, not by a cast per component.
class PinController_Ovaro final : public Behaviour {
 public:
  bool MoveThePin = false;
  bool isGoldenPin = false;
  bool isTutorial = false;
  int pinID = 0;

  void OnMouseDown() override;
  void OnMouseUp() override;
  void FixedUpdate() override;

 private:
  Task CountPulled();
};
