#pragma once
// PrefsWriter: takes part in every frame, writing what the preference store keeps in memory once the
// program that held the file lets go of it.
#include "engine/core/Engine.h"

class PrefsWriter : public EngineSystem {
 public:
  void EarlyFrame() override;
};
