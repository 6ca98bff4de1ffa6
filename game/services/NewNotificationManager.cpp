#include "game/services/NewNotificationManager.h"

#include "game/shell/GameManager.h"

void NewNotificationManager::Awake() {
  if (!Instance) Instance = this;
}

void NewNotificationManager::CheckDailyRewardsNotifications() {}
void NewNotificationManager::CalculateNotifications(int /*ID*/) {}
void NewNotificationManager::DailyRewards(int /*hours*/) {}

void NewNotificationManager::Start() {
  if (GameManager::Instance) GameManager::Instance->CheckTransaction();
}
