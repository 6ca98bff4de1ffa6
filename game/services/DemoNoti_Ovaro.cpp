#include "game/services/DemoNoti_Ovaro.h"

#include "game/services/NewNotificationManager.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

LocalNotification TenSecondsAhead(const std::string& title, const std::string& text, const std::string& largeIcon,
                                  const std::string& intentData) {
  LocalNotification n = NewNotificationManager::Reminder(title, text, largeIcon, 10.0);
  n.intentData = intentData;
  return n;
}

}  // namespace

void DemoNoti_Ovaro::Start() {
  LocalNotifications& service = LocalNotifications::Current();
  if (!service.HasUserAuthorizedPermission(LocalNotifications::kPostNotifications))
    service.RequestUserPermission(LocalNotifications::kPostNotifications);
  if (auto opened = service.GetLastNotificationIntent(); opened && Status) {
    if (opened->channel == transactionChannel)
      Status->text = "Open with transactionChannel";
    else if (opened->channel == dailyRewardsChannel)
      Status->text = "Open with dailyRewardsChannel";
  }
  service.CancelAllDisplayedNotifications();
  NewNotificationManager::RegisterChannels(transactionChannel, dailyRewardsChannel, false);
}

void DemoNoti_Ovaro::SendDailyNotification() {
  LocalNotifications& service = LocalNotifications::Current();
  const int id = service.SendNotification(
      TenSecondsAhead("Daily crypto",
                      "Each day is a fresh start to achieve greatness. Keep up the momentum and enjoy your daily "
                      "reward as a small victory.",
                      "icon_2", dailyRewardsChannel),
      dailyRewardsChannel);
  (void)service.CheckScheduledNotificationStatus(id);
}

void DemoNoti_Ovaro::SendTransactionNotification() {
  NewNotificationManager::SendAndSettle(
      TenSecondsAhead("Wallet Transaction Notification",
                      "We wanted to let you know that there has been a change to your transaction status. Please "
                      "check your wallet for updated information.",
                      "icon_1", transactionChannel),
      transactionChannel);
}
