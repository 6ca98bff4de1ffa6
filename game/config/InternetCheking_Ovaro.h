#pragma once
// InternetCheking_Ovaro: polls the device's network reachability; on the first failure it shows its
// pop-up and holds the loading scene. The pop-up's button reloads the loading scene.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

class InternetCheking_Ovaro : public Behaviour {
 public:
  /// Seconds of game time between two looks.
  float checkInterval = 1.5f;
  Ref<GameObject> Internetpopup;
  /// The check may still show its pop-up.
  bool demos = true;

  void Awake() override;
  void Start() override;

  Task CheckInternetConnection();
  /// The pop-up's button.
  void NotIKnternet();
};
