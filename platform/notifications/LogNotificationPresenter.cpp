/*
 * Each call becomes one log line; nothing tracks which ids are open.
 */
#include "engine/core/Log.h"
#include "platform/notifications/NotificationPresenter.h"

std::uint32_t LogNotificationPresenter::Show(const PresentedNotification& n) {
  Log::Info("notifications: shown #" + std::to_string(n.localId) + " [" + n.channelName + "] " + n.title + ": " +
            n.text);
  // Incremented first, so ids start at 1; 0 means not shown.
  return ++next_;
}

void LogNotificationPresenter::Close(std::uint32_t shownId) {
  Log::Info("notifications: taken off the shade (" + std::to_string(shownId) + ")");
}
