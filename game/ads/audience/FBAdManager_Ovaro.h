#pragma once
// FBAdManager_Ovaro: the Audience Network adapter.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class FBAdManager_Ovaro : public Behaviour {
 public:
  static inline Ref<FBAdManager_Ovaro> Instash;

  bool FBInterLoaded = false;

  void Awake() override;
  void FBLoadsads();
};
