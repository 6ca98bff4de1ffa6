#pragma once
// DailyRewards: a calendar of day rewards the player may claim once a day. It keeps the last claimed
// day and the time of that claim in its own preference keys, tells which day can be claimed now and
// how long until the next one (24 hours after the last claim), shows its screen when a day is waiting,
// and runs the game's steps when the screen opens and when a day is claimed.
#include <chrono>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class DailyRewards : public Behaviour {
 public:
  static inline Ref<DailyRewards> instance;

  /// Coins of each day, day 1 first; after the last day the calendar starts again at day 1.
  std::vector<int> rewards;
  /// The screen that shows the calendar.
  Ref<GameObject> canvas;
  /// Show the screen at start even when no day can be claimed.
  bool keepOpen = false;

  /// The game's steps when the screen opens.
  std::function<void()> onOpen;
  /// The game's steps when the player claims `day` (from 1).
  std::function<void(int day)> onClaimPrize;
  /// The calendar changed (a claim, a new day); the screen redraws its entries.
  std::function<void()> onRefresh;

  void Awake() override;
  void Start() override;
  void Update() override;

  /// The day (from 1) that can be claimed now; 0 when none can.
  [[nodiscard]] int availableReward() const;
  /// The day last claimed; 0 before the first claim.
  [[nodiscard]] int lastReward() const;
  /// Until the next day can be claimed; zero or negative when one can be claimed now.
  [[nodiscard]] std::chrono::seconds timeLeft() const;
  /// Coins of a day (from 1); 0 outside the calendar.
  [[nodiscard]] int rewardOf(int day) const;

  /// Claims the available day; a claim while none is available is logged and changes nothing.
  void ClaimPrize();

  static constexpr std::chrono::hours kClaimEvery{24};

 private:
  int shownAvailable_ = -1;
};
