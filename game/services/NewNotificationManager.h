#pragma once
// game/services: usage events, local reminders and push handling over platform/ (analytics,
// notifications, push). Uses engine/ and game/shell.
//
// NewNotificationManager: the daily-reward and wallet transaction reminders on the notification shade.
// At every load of the game scene it handles the notification that opened the app, registers the two
// channels and runs the transaction pass, which reschedules the reminders.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

struct LocalNotification;
struct OpenedNotification;

class NewNotificationManager : public Behaviour {
 public:
  static inline Ref<NewNotificationManager> Instance;

  std::string transactionChannel = "transaction_channel00";
  std::string dailyRewardsChannel = "daily_rewards_channel11";
  /// Set in the scene; each holds at least one entry.
  std::vector<std::string> dailyTitles, dailyDescriptions;
  std::vector<std::string> transactionTitles, transactionDesc;
  /// Time left until the next daily reward can be claimed (zero or less: claimable now). Set by the
  /// scene from the daily-rewards component; unset, no daily reward is ahead.
  std::function<std::chrono::duration<double>()> dailyRewardTimeLeft;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Recomputes every reminder of transaction `ID`: all are cancelled, then its own are scheduled.
  void CalculateNotifications(int ID);
  /// When a daily reward is still ahead: cancels everything and schedules the daily-reward reminder.
  void CheckDailyRewardsNotifications();
  /// When a daily reward is still ahead: schedules the daily-reward reminder.
  void DailyRewardNotification();
  void DailyRewards(double hours);
  /// One daily-reward reminder `hours` ahead, repeating every 24 hours.
  void SendDailyNotification(double hours);
  /// One transaction reminder `days` ahead (fractional days).
  void SendTransactionNotification(double days);
  void TransactionStatus(double days);
  void transaStatus();

  /// Registers the game's two reminder channels with their names and options.
  static void RegisterChannels(const std::string& transactionId, const std::string& dailyId, bool fullOptions);
  /// Sends on `channel` and settles the new id by its status: resent once when not found, cancelled
  /// when already delivered, replaced by itself when scheduled.
  static void SendAndSettle(const LocalNotification& n, const std::string& channel);
  /// A reminder in the game's look (big text, accent colour, the app's small icon), `secondsAhead` from now.
  static LocalNotification Reminder(const std::string& title, const std::string& text, const std::string& largeIcon,
                                    double secondsAhead);

 private:
  [[nodiscard]] double DailyHoursLeft() const;
  void HandleOpening(const OpenedNotification& opened);

  int openedHandler_ = 0;
};
