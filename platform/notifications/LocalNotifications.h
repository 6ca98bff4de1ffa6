#pragma once
// platform/notifications: local notifications and their presenters (desktop daemon through libnotify,
// or the log). Uses engine/core.
//
// LocalNotifications: the phone's local-notification service on the desktop. Channels, notifications
// scheduled for a wall-clock time (kept in <data folder>/notifications/, so status and cancelling work
// across runs), the notification that opened the app, and the post-notifications permission.
// Due notifications are shown through a NotificationPresenter: the desktop's notification daemon when
// one answers on the session bus, the log otherwise. Everything runs on the main thread, polled once
// a frame.
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "platform/notifications/NotificationPresenter.h"

enum class NotificationImportance { None, Low, Default, High };
enum class LockScreenVisibility { Public, Private, Secret };
enum class NotificationStyle { None, BigPicture, BigText };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  bool enableLights = false;
  bool enableVibration = false;
  bool canShowBadge = false;
  bool canBypassDnd = false;
  LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
  std::vector<long> vibrationPattern;  ///< milliseconds; empty: the system's pattern
  bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
  using TimePoint = std::chrono::system_clock::time_point;
  std::string title;
  std::string text;
  std::string largeIcon;  ///< an icon resource name ("icon_1"), empty for none
  std::string smallIcon;
  NotificationStyle style = NotificationStyle::None;
  std::optional<glm::vec4> color;  ///< accent colour
  std::string intentData;          ///< handed back when the notification opens the app
  TimePoint fireTime{};            ///< wall clock
  std::optional<std::chrono::seconds> repeatInterval;
  int number = -1;  ///< -1: no number
  bool shouldAutoCancel = false;
  bool showTimestamp = false;
  std::string group;
};

enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };
const char* ToString(NotificationStatus status);

enum class PermissionStatus { NotRequested, Granted, Denied };

/// The notification that opened the app (or was clicked while it ran).
struct OpenedNotification {
  int id = 0;  ///< 0 when only the channel is known (started with --opened-by-notification)
  std::string channel;
  std::string intentData;
};

class LocalNotifications : public EngineSystem {
 public:
  /// The permission the post-notifications request is about.
  static constexpr const char* kPostNotifications = "android.permission.POST_NOTIFICATIONS";
  /// The highest notification id; ids start at 1.
  static constexpr int kLastId = std::numeric_limits<int>::max() - 1;

  /// The service of the running engine (started on first use; reads the data folder then).
  static LocalNotifications& Current();

  LocalNotifications();
  ~LocalNotifications() override;

  /// Registers a channel; registering an id again replaces its definition.
  void RegisterChannel(const NotificationChannel& channel);
  [[nodiscard]] const NotificationChannel* GetChannel(const std::string& id) const;

  /// Schedules `n` on `channel`; returns its id (0 when the channel is not registered: nothing is sent).
  int SendNotification(const LocalNotification& n, const std::string& channel);
  [[nodiscard]] NotificationStatus CheckScheduledNotificationStatus(int id) const;
  /// Replaces the scheduled notification `id` (kept under the same id). False when none is scheduled.
  bool UpdateScheduledNotification(int id, const LocalNotification& n, const std::string& channel);
  /// Cancels one notification: not shown in future, taken off the shade if shown.
  void CancelNotification(int id);
  /// Cancels every notification of the app, scheduled and shown.
  void CancelAllNotifications();
  /// Takes every shown notification off the shade; scheduled ones stay.
  void CancelAllDisplayedNotifications();

  /// The notification that opened the app, if any.
  [[nodiscard]] std::optional<OpenedNotification> GetLastNotificationIntent() const { return opened_; }
  /// The app was started from a notification on `channel` (the program's --opened-by-notification).
  void SetOpenedByChannel(const std::string& channel);
  /// Called when a shown notification is clicked while the app runs (after it became the opening one).
  int AddOpenedHandler(std::function<void(const OpenedNotification&)> fn);
  void RemoveOpenedHandler(int id);

  [[nodiscard]] PermissionStatus PermissionState() const { return permission_; }
  [[nodiscard]] bool HasUserAuthorizedPermission(const std::string& permission) const;
  /// Asks the player; the answer ("notifications.permissionAnswer") comes a frame later and is kept.
  void RequestUserPermission(const std::string& permission);

  /// The desktop daemon when `desktop` is true and one answers; the log otherwise.
  void UseDesktop(bool desktop);
  void SetPresenter(std::unique_ptr<NotificationPresenter> presenter);
  [[nodiscard]] const char* PresenterName() const { return presenter_->Name(); }

  /// What is kept: every notification that is scheduled or shown, oldest id first.
  struct Entry {
    int id = 0;
    std::string channel;
    LocalNotification notification;
    bool scheduled = false;  ///< will be shown at fireTime
    bool shown = false;      ///< on the shade
    std::uint32_t shownId = 0;  ///< the presenter's id of the shown copy
  };
  [[nodiscard]] const std::vector<Entry>& Entries() const { return entries_; }
  /// The file the entries are kept in.
  static std::string StorePath();

  void EarlyFrame() override;

 private:
  Entry* Find(int id);
  const Entry* Find(int id) const;
  void Deliver(Entry& e);
  void TakeOffShade(Entry& e);
  /// The id for a new notification: the next one, or once they ran out the lowest free one.
  int TakeId();
  void Load();
  /// Moves an unreadable store out of the way, with one warning line.
  static void SetAside(const std::string& path, const std::string& why);
  void Save() const;

  std::unique_ptr<NotificationPresenter> presenter_;
  std::vector<NotificationChannel> channels_;
  std::vector<Entry> entries_;
  int nextId_ = 1;
  std::optional<OpenedNotification> opened_;
  PermissionStatus permission_ = PermissionStatus::NotRequested;
  bool permissionAsked_ = false;
  int nextHandler_ = 0;
  std::vector<std::pair<int, std::function<void(const OpenedNotification&)>>> openedHandlers_;
  struct Written {
    std::string path, text;
    std::string refusal;  ///< why the last write was refused, if it was
  };
  mutable Written written_;  ///< what this object last put in the file, so an unchanged store is not rewritten
};
