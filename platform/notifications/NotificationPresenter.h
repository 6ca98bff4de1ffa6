#pragma once
// NotificationPresenter: where a due notification is shown. The desktop's notification daemon (over
// libnotify and the session bus) when one answers, or the log (headless runs, CI, no daemon).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct PresentedNotification {
  int localId = 0;  ///< the service's id, handed back when the notification is clicked
  std::string title;
  std::string text;
  std::string largeIcon;  ///< icon resource name
  std::string channelName;
};

class NotificationPresenter {
 public:
  virtual ~NotificationPresenter() = default;
  [[nodiscard]] virtual const char* Name() const = 0;
  /// Shows it; returns the presenter's id for Close (0 when it could not be shown).
  virtual std::uint32_t Show(const PresentedNotification& n) = 0;
  /// Takes a shown notification off the shade, also one shown by an earlier run.
  virtual void Close(std::uint32_t shownId) = 0;
  /// Local ids whose default action was clicked since the last call.
  virtual std::vector<int> PollClicks() { return {}; }
};

/// Writes each notification to the log instead of showing it.
class LogNotificationPresenter : public NotificationPresenter {
 public:
  [[nodiscard]] const char* Name() const override { return "log"; }
  std::uint32_t Show(const PresentedNotification& n) override;
  void Close(std::uint32_t shownId) override;

 private:
  std::uint32_t next_ = 0;
};

inline constexpr const char* kNotifyLibrary = "libnotify.so.4";
/// The desktop daemon through `library` (libnotify, opened here at the first call), or null when there
/// is no session bus, the library cannot be opened (logged) or no daemon is on the bus.
std::unique_ptr<NotificationPresenter> OpenDesktopNotificationPresenter(const std::string& library = kNotifyLibrary);

/// A notification icon resource ("icon_0", "icon_1", "icon_2") as 64 x 64 RGBA; empty for an unknown name.
std::vector<std::uint8_t> NotificationIconPixels(const std::string& name);
inline constexpr int kNotificationIconSize = 64;
