#pragma once
// NetwrokPopUpUI: the network window. Opening it stops game time and reports "Network_Error" once per
// opening; closing it resumes time, reloads the loading scene when that is the active one and starts
// the configuration download again. Its object outlives scene loads; a later copy removes itself.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class NetwrokPopUpUI : public Behaviour {
 public:
  static inline Ref<NetwrokPopUpUI> Instance;
  Ref<GameObject> NetworkWindowsUI;

  void Awake() override;
  void Start() override;

  void OpenWindow();
  /// The window's button.
  void CloseWindow();
};
