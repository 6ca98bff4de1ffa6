#include "game/services/NewNotificationManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/AppMetEvents_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/RecordDate.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

constexpr glm::vec4 kAccent{0.6f, 0.2f, 0.6f, 1.0f};

LocalNotifications& Service() { return LocalNotifications::Current(); }

const std::string& Pick(const std::vector<std::string>& entries) {
  static const std::string none;
  if (entries.empty()) return none;
  return entries[static_cast<std::size_t>(Random::Range(0, static_cast<int>(entries.size())))];
}

}  // namespace

LocalNotification NewNotificationManager::Reminder(const std::string& title, const std::string& text,
                                                   const std::string& largeIcon, double secondsAhead) {
  LocalNotification n;
  n.title = title;
  n.text = text;
  n.largeIcon = largeIcon;
  n.smallIcon = "icon_0";
  n.style = NotificationStyle::BigText;
  n.color = kAccent;
  // A reminder is at most a few weeks ahead; a record dated years ahead (a damaged store) is held to a
  // year, which also keeps the time inside what the clock can hold.
  constexpr double kLatest = 366.0 * 86400.0;
  if (!(secondsAhead <= kLatest)) {
    Log::Warning("notifications: a reminder " + std::to_string(secondsAhead) + " s ahead is set a year ahead");
    secondsAhead = kLatest;
  }
  secondsAhead = std::max(secondsAhead, 0.0);
  n.fireTime = WallClock::Now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                      std::chrono::duration<double>(secondsAhead));
  return n;
}

void NewNotificationManager::Awake() {
  if (!Instance) Instance = this;
}

void NewNotificationManager::OnDestroy() {
  if (openedHandler_) Service().RemoveOpenedHandler(openedHandler_);
}

void NewNotificationManager::Start() {
  LocalNotifications& service = Service();
  if (!service.HasUserAuthorizedPermission(LocalNotifications::kPostNotifications))
    service.RequestUserPermission(LocalNotifications::kPostNotifications);
  if (auto opened = service.GetLastNotificationIntent()) HandleOpening(*opened);
  // A notification clicked while the game runs opens the app again: handled at once, once per run.
  openedHandler_ = service.AddOpenedHandler([self = Ref<NewNotificationManager>(this)](const OpenedNotification& o) {
    if (self) self->HandleOpening(o);
  });

  transactionChannel = "transaction_channel00";
  dailyRewardsChannel = "daily_rewards_channel11";
  service.CancelAllDisplayedNotifications();
  RegisterChannels(transactionChannel, dailyRewardsChannel, true);
  GameManager::Instance->CheckTransaction();
}

void NewNotificationManager::HandleOpening(const OpenedNotification& opened) {
  AppMetEvents_Ovaro& events = *AppMetEvents_Ovaro::Instance;
  if (opened.channel == transactionChannel && !events.isOpenByTransNoti) {
    events.isOpenByTransNoti = true;
    events.NotificationOpen("Transaction");
    GameManager::Instance->showNotificationWallet();
  } else if (opened.channel == dailyRewardsChannel && !events.isOpenByDailyNoti) {
    events.isOpenByDailyNoti = true;
    events.NotificationOpen("Daily Rewards");
  }
}

void NewNotificationManager::RegisterChannels(const std::string& transactionId, const std::string& dailyId,
                                              bool fullOptions) {
  NotificationChannel c;
  c.importance = NotificationImportance::Default;
  if (fullOptions) {
    c.enableLights = true;
    c.enableVibration = true;
    c.lockScreenVisibility = LockScreenVisibility::Private;
  }
  c.id = transactionId;
  c.name = "Transaction Status";
  c.description = "Transaction Status Notifications";
  Service().RegisterChannel(c);
  c.id = dailyId;
  c.name = "Daily Rewards";
  c.description = "Daily Rewards Notifications";
  Service().RegisterChannel(c);
}

double NewNotificationManager::DailyHoursLeft() const {
  if (!dailyRewardTimeLeft) return 0;
  return dailyRewardTimeLeft().count() / 3600.0;
}

void NewNotificationManager::CheckDailyRewardsNotifications() {
  const double hours = DailyHoursLeft();
  if (hours <= 0) return;
  Service().CancelAllNotifications();
  DailyRewards(hours);
}

void NewNotificationManager::DailyRewardNotification() {
  const double hours = DailyHoursLeft();
  if (hours > 0) DailyRewards(hours);
}

void NewNotificationManager::DailyRewards(double hours) {
  Log::Warning("Comment her efor change");
  SendDailyNotification(hours);
}

void NewNotificationManager::CalculateNotifications(int ID) {
  Service().CancelAllNotifications();
  DailyRewardNotification();
  const std::string date = PlayerPrefs::GetString("Date_" + std::to_string(ID));
  if (date.empty()) return;
  // A date that does not read schedules nothing; the daily-reward reminder above stays.
  const double ageDays = static_cast<double>(RecordAge(date, WallClock::Now()).count()) / 86400.0;
  for (int x : {15, 13, 6, 2})
    if (x - ageDays > 0) SendTransactionNotification(x - ageDays);
}

void NewNotificationManager::SendAndSettle(const LocalNotification& n, const std::string& channel) {
  LocalNotifications& service = Service();
  const int id = service.SendNotification(n, channel);
  switch (service.CheckScheduledNotificationStatus(id)) {
    case NotificationStatus::Unknown:
      service.SendNotification(n, channel);
      break;
    case NotificationStatus::Delivered:
      service.CancelNotification(id);
      break;
    case NotificationStatus::Scheduled:
      service.UpdateScheduledNotification(id, n, channel);
      break;
    case NotificationStatus::Unavailable:
      break;
  }
}

void NewNotificationManager::SendDailyNotification(double hours) {
  // Every entry can be drawn, the last one included.
  LocalNotification n = Reminder(Pick(dailyTitles), Pick(dailyDescriptions), "icon_2", hours * 3600.0);
  n.intentData = dailyRewardsChannel;
  n.repeatInterval = std::chrono::hours(24);
  SendAndSettle(n, dailyRewardsChannel);
}

void NewNotificationManager::SendTransactionNotification(double days) {
  SendAndSettle(Reminder(Pick(transactionTitles), Pick(transactionDesc), "icon_1", days * 86400.0), transactionChannel);
}

void NewNotificationManager::TransactionStatus(double days) { SendTransactionNotification(days); }
void NewNotificationManager::transaStatus() { SendTransactionNotification(10); }
