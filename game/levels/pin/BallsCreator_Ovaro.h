#pragma once
// BallsCreator_Ovaro: fills the level with its coloured and grey balls when the level starts and sets
// the level's ball count.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

class BallsCreator_Ovaro : public Behaviour {
 public:
  static inline Ref<BallsCreator_Ovaro> Instance;

  int colorBallsSize = 0;
  int noColorBallsSize = 0;
  float colorBallScale = 0.2f;
  float noColorBallsScale = 0.2f;
  Prefab ballPrefab;
  Ref<Transform> coloredballHolder;
  Ref<Transform> noColoredballHolder;

  void Awake() override;
  void Start() override;
};
