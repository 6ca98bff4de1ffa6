#pragma once
// GlobalValues_Ovaro: the player's coin balance and current level, read from and written to the
// preference store on every access so no copy can go stale. Coins that a pile of coins has promised
// but not yet landed are kept beside the balance, so a run cut short pays them at the next start.
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GlobalValues_Ovaro : public Behaviour {
 public:
  static inline Ref<GlobalValues_Ovaro> Instance;

  /// The most coins the balance holds; rewards and refunds stop there.
  static constexpr int kMaxCoins = std::numeric_limits<int>::max();

  /// The stored "Coins", 100 on a new installation.
  static int Coins();
  /// Stored at once, unchecked (a negative balance is kept as it is).
  static void SetCoins(int value);
  /// Coins() + amount for a reward or a refund, held at kMaxCoins; a negative amount is refused with a
  /// warning, so no payment lowers the balance.
  static void AddCoins(int amount);
  /// The stored "GameLevel": the index of the level to play, counted from 0.
  static int GameLevel();
  static void SetGameLevel(int value);

  /// A pile of coins starts: its coins are owed to the player from now on.
  static void PromiseCoins(int amount);
  /// Coins of a pile land: `credit` joins the balance and `promised` leaves what is owed, together.
  static void LandCoins(int credit, int promised);
  /// Pays what piles cut short still owe (a run that ended mid-pile); called when the game scene starts.
  static void PayOwedCoins();

  void Awake() override;
};
