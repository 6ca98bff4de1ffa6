#pragma once
// GlobalValues_Ovaro: the player's coin balance and current level, read from and written to the
// preference store on every access so no copy can go stale.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GlobalValues_Ovaro : public Behaviour {
 public:
  static inline Ref<GlobalValues_Ovaro> Instance;

  /// The stored "Coins", 100 on a new installation.
  static int Coins();
  /// Stored at once, unchecked (a negative balance is kept as it is).
  static void SetCoins(int value);
  /// Coins() + amount, held at the ends of int's range rather than wrapping around.
  static void AddCoins(int amount);
  /// The stored "GameLevel": the index of the level to play, counted from 0.
  static int GameLevel();
  static void SetGameLevel(int value);

  void Awake() override;
};
