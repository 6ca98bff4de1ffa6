#pragma once
// NewNotificationManager: daily-reward and transaction reminders on the notification shade.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class NewNotificationManager : public Behaviour {
 public:
  static inline Ref<NewNotificationManager> Instance;

  void Awake() override;
  /// Reschedules the daily-reward reminder when a reward is still ahead.
  void CheckDailyRewardsNotifications();
  /// Recomputes every reminder of transaction `ID`.
  void CalculateNotifications(int ID);
  /// Schedules the daily-reward reminder `hours` ahead.
  void DailyRewards(int hours);

  /// Runs the game controller's pass over the stored wallet transactions.
  void Start() override;
};
