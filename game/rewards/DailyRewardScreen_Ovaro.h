#pragma once
// DailyRewardScreen_Ovaro: the game's side of the daily-rewards calendar. When the calendar's screen
// opens it covers the level; when a day is claimed, that day's pile of coins pays it, the claim is
// reported and tomorrow's reminder is scheduled.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class DailyRewards;

class DailyRewardScreen_Ovaro : public Behaviour {
 public:
  static inline Ref<DailyRewardScreen_Ovaro> Instance;

  /// Coins of the day just claimed; the daily pile pays this.
  int currentReward = 0;
  /// One daily pile of coins per day, at that day's entry.
  std::vector<Ref<GameObject>> coinFx;
  /// The calendar's panel, hidden when the daily pile ends.
  Ref<GameObject> panel;
  /// The calendar this screen serves.
  Ref<DailyRewards> dailyRewards;

  void Awake() override;

  /// The calendar's screen opened.
  void OnOpen();
  /// The player claimed `day` (from 1).
  void OnClaimPrize(int day);
  /// Closes the calendar without claiming; a hard level's countdown held for it starts.
  void Close();
};
