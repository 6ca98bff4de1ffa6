// The desktop's notification daemon over libnotify (the freedesktop notification interface on the
// session bus). Clicks on a notification's default action arrive as bus signals; the GLib main
// context is turned once a frame on the main thread, so the click handler runs there.
#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "platform/notifications/NotificationPresenter.h"

namespace {

bool SessionBusExists() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  // Without the variable GLib finds the user's bus at $XDG_RUNTIME_DIR/bus; it must not start one.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

GdkPixbuf* IconPixbuf(const std::string& name) {
  std::vector<std::uint8_t> rgba = NotificationIconPixels(name);
  if (rgba.empty()) return nullptr;
  GBytes* bytes = g_bytes_new(rgba.data(), rgba.size());
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8, kNotificationIconSize,
                                                kNotificationIconSize, kNotificationIconSize * 4);
  g_bytes_unref(bytes);
  return pixbuf;
}

class DesktopNotificationPresenter : public NotificationPresenter {
 public:
  ~DesktopNotificationPresenter() override {
    for (auto& [id, n] : shown_) g_object_unref(n);
    notify_uninit();
  }

  [[nodiscard]] const char* Name() const override { return "desktop"; }

  std::uint32_t Show(const PresentedNotification& p) override {
    NotifyNotification* n = notify_notification_new(p.title.c_str(), p.text.c_str(), nullptr);
    if (GdkPixbuf* icon = IconPixbuf(p.largeIcon)) {
      notify_notification_set_image_from_pixbuf(n, icon);
      g_object_unref(icon);
    }
    notify_notification_set_hint(n, "x-ovaro-channel", g_variant_new_string(p.channelName.c_str()));
    notify_notification_add_action(n, "default", "Open", &DesktopNotificationPresenter::OnDefaultAction,
                                   new Click{this, p.localId}, [](gpointer data) { delete static_cast<Click*>(data); });
    GError* error = nullptr;
    if (!notify_notification_show(n, &error)) {
      Log::Error(std::string("notifications: the desktop did not show \"") + p.title +
                 "\": " + (error ? error->message : "no reason given"));
      if (error) g_error_free(error);
      g_object_unref(n);
      return 0;
    }
    gint serverId = 0;
    g_object_get(n, "id", &serverId, nullptr);
    if (serverId <= 0) {
      g_object_unref(n);
      return 0;
    }
    const auto id = static_cast<std::uint32_t>(serverId);
    Log::Info("notifications: shown #" + std::to_string(p.localId) + " on the desktop as " + std::to_string(id));
    if (auto old = shown_.find(id); old != shown_.end()) g_object_unref(old->second);
    shown_[id] = n;
    return id;
  }

  void Close(std::uint32_t shownId) override {
    NotifyNotification* n = nullptr;
    if (auto it = shown_.find(shownId); it != shown_.end()) {
      n = it->second;
      shown_.erase(it);
    } else {
      // Shown by an earlier run: the daemon knows it by its id alone.
      n = notify_notification_new("", "", nullptr);
      g_object_set(n, "id", static_cast<gint>(shownId), nullptr);
    }
    GError* error = nullptr;
    if (!notify_notification_close(n, &error) && error) {
      Log::Warning(std::string("notifications: the desktop did not close a notification: ") + error->message);
      g_error_free(error);
    }
    g_object_unref(n);
  }

  std::vector<int> PollClicks() override {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    return std::exchange(clicks_, {});
  }

 private:
  struct Click {
    DesktopNotificationPresenter* presenter;
    int localId;
  };
  static void OnDefaultAction(NotifyNotification*, char*, gpointer data) {
    auto* click = static_cast<Click*>(data);
    click->presenter->clicks_.push_back(click->localId);
  }

  std::map<std::uint32_t, NotifyNotification*> shown_;
  std::vector<int> clicks_;
};

}  // namespace

std::unique_ptr<NotificationPresenter> OpenDesktopNotificationPresenter() {
  if (!SessionBusExists()) {
    Log::Info("notifications: no session bus; notifications go to the log");
    return nullptr;
  }
  if (!notify_is_initted() && !notify_init("Ovaro")) {
    Log::Info("notifications: libnotify did not start; notifications go to the log");
    return nullptr;
  }
  char* name = nullptr;
  char* vendor = nullptr;
  char* version = nullptr;
  char* spec = nullptr;
  if (!notify_get_server_info(&name, &vendor, &version, &spec)) {
    notify_uninit();
    Log::Info("notifications: no notification daemon on the session bus; notifications go to the log");
    return nullptr;
  }
  Log::Info(std::string("notifications: shown by ") + (name ? name : "?") + " " + (version ? version : ""));
  g_free(name);
  g_free(vendor);
  g_free(version);
  g_free(spec);
  return std::make_unique<DesktopNotificationPresenter>();
}
