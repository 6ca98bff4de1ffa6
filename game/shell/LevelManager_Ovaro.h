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
  /// Levels of its own (a test's, the level player's one level); while it has none, it plays `library`.
  std::vector<Prefab> gameLevels;
  /// The game's levels, shared with the level library rather than copied at every scene load.
  const std::vector<Prefab>* library = nullptr;
  [[nodiscard]] const std::vector<Prefab>& levels() const {
    return gameLevels.empty() && library ? *library : gameLevels;
  }

  void Awake() override;
  void Start() override;

  void setGameLevel();
  void checkLevelDestroy();
  [[nodiscard]] int totalLevels() const { return static_cast<int>(levels().size()); }
  void TorqueBall();
  /// The index setGameLevel plays for the stored level and the facade's draw.
  [[nodiscard]] int ChooseLevelIndex() const;
};
