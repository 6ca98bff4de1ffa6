#pragma once
// BalloonBallManager_Ovaro: keeps the level's balloon bursts and makes their small balls.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "game/levels/pin/BallData.h"

class Material;

class BalloonBallManager_Ovaro : public Behaviour {
 public:
  static inline Ref<BalloonBallManager_Ovaro> Instance;

  Prefab blastBallPrefab;
  std::vector<std::shared_ptr<Material>> colors;
  std::shared_ptr<Material> noColorMat;
  std::vector<BallData> balls;

  void Awake() override;
  /// Starts making the small balls of burst `ballId`; nothing for a position not in `balls`.
  void createBallonBalls(int ballId);
};
