#include "game/services/NewNotificationManager.h"

void NewNotificationManager::Awake() {
  if (!Instance) Instance = this;
}

void NewNotificationManager::CheckDailyRewardsNotifications() {}
void NewNotificationManager::CalculateNotifications(int /*ID*/) {}
