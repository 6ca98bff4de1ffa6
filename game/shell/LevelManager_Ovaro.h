#pragma once
// LevelManager_Ovaro: chooses the level the game scene plays and puts a copy of it in the scene, decides
// whether the race runs on it, and gives balls and bombs a small spin when a pin is pulled.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

class LevelManager_Ovaro : public Behaviour {
 public:
  static inline Ref<LevelManager_Ovaro> Instance;

  Ref<GameObject> levelHolder;
  bool isTestLevel = false;
  int levelNo = 1;  ///< counted from 1
  std::vector<Prefab> gameLevels;

  void Awake() override;
  void Start() override;

  void setGameLevel();
  void checkLevelDestroy();
  [[nodiscard]] int totalLevels() const { return static_cast<int>(gameLevels.size()); }
  void TorqueBall();
  /// The index setGameLevel plays for the stored level and the facade's draw.
  [[nodiscard]] int ChooseLevelIndex() const;
};
