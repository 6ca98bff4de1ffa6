#pragma once
// Player: picks up objects tagged "coin" that touch it and pops a number up where they were.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

class CoinsManager;

class Player : public Behaviour {
 public:
  Prefab coinNumPrefab;
  Ref<CoinsManager> coinsManager;

  void Start() override;
  void OnTriggerEnter(Collider* other) override;
};
