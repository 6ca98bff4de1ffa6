#pragma once
// LevelHolder_Ovaro: the level menu's list; makes one button per level when it starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

class LevelHolder_Ovaro : public Behaviour {
 public:
  Prefab btnPrefab;
  void Start() override;
};
