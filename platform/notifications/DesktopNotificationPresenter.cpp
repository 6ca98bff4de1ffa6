// The desktop's notification daemon over libnotify (the freedesktop notification interface on the
// session bus). Clicks on a notification's default action arrive as bus signals; the GLib main
// context is turned once a frame on the main thread, so the click handler runs there. libnotify, with
// GLib and gdk-pixbuf, is opened when a desktop with a session bus is first asked for, not linked.
#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"
#include "platform/notifications/NotificationPresenter.h"

namespace {

// The functions called here, bound from libnotify and the libraries it brings (GLib, GObject,
// gdk-pixbuf). Named without their prefixes: GLib defines some of its names as macros too.
struct NotifyApi : SharedLibrary {
  // The null initialisers below run before this body, so they cannot wipe what Bind stores. Each
  // pointer and its symbol string must name the same function, since the compiler cannot compare
  // them.
  explicit NotifyApi(const std::string& library) : SharedLibrary(library) {
    Bind(init, "notify_init");
    Bind(is_initted, "notify_is_initted");
    Bind(uninit, "notify_uninit");
    Bind(get_server_info, "notify_get_server_info");
    Bind(notification_new, "notify_notification_new");
    Bind(set_image_from_pixbuf, "notify_notification_set_image_from_pixbuf");
    Bind(set_hint, "notify_notification_set_hint");
    Bind(add_action, "notify_notification_add_action");
    Bind(show, "notify_notification_show");
    Bind(close, "notify_notification_close");
    Bind(bytes_new, "g_bytes_new");
    Bind(bytes_unref, "g_bytes_unref");
    Bind(pixbuf_new_from_bytes, "gdk_pixbuf_new_from_bytes");
    Bind(variant_new_string, "g_variant_new_string");
    Bind(error_free, "g_error_free");
    Bind(free, "g_free");
    Bind(main_context_iteration, "g_main_context_iteration");
    Bind(object_get, "g_object_get");
    Bind(object_set, "g_object_set");
    Bind(object_unref, "g_object_unref");
  }
  // decltype reads the signature from the header without using the function, so no link-time
  // symbol is needed.
  decltype(&notify_init) init = nullptr;
  decltype(&notify_is_initted) is_initted = nullptr;
  decltype(&notify_uninit) uninit = nullptr;
  decltype(&notify_get_server_info) get_server_info = nullptr;
  decltype(&notify_notification_new) notification_new = nullptr;
  decltype(&notify_notification_set_image_from_pixbuf) set_image_from_pixbuf = nullptr;
  decltype(&notify_notification_set_hint) set_hint = nullptr;
  decltype(&notify_notification_add_action) add_action = nullptr;
  decltype(&notify_notification_show) show = nullptr;
  decltype(&notify_notification_close) close = nullptr;
  decltype(&g_bytes_new) bytes_new = nullptr;
  decltype(&g_bytes_unref) bytes_unref = nullptr;
  decltype(&gdk_pixbuf_new_from_bytes) pixbuf_new_from_bytes = nullptr;
  decltype(&g_variant_new_string) variant_new_string = nullptr;
  decltype(&g_error_free) error_free = nullptr;
  decltype(&g_free) free = nullptr;
  decltype(&g_main_context_iteration) main_context_iteration = nullptr;
  decltype(&g_object_get) object_get = nullptr;
  decltype(&g_object_set) object_set = nullptr;
  decltype(&g_object_unref) object_unref = nullptr;
};

// One table per name (tests ask for a missing one), each kept for the run: a library is never closed.
const NotifyApi& Notify(const std::string& library) {
  // A table that failed to load is kept too, so asking again for that name returns the same
  // failure without another attempt. References stay valid as names are added.
  static std::map<std::string, std::unique_ptr<const NotifyApi>> opened;
  auto& api = opened[library];
  if (!api) api = std::make_unique<const NotifyApi>(library);
  return *api;
}

bool SessionBusExists() {
  // An empty variable counts as unset.
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  // Without the variable GLib finds the user's bus at $XDG_RUNTIME_DIR/bus; it must not start one.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // With an error code, a path that cannot be examined reads as no bus instead of throwing.
  std::error_code ec;
  return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

// Returns a reference the caller must release, or null when the name has no pixels.
GdkPixbuf* IconPixbuf(const NotifyApi& notify, const std::string& name) {
  std::vector<std::uint8_t> rgba = NotificationIconPixels(name);
  if (rgba.empty()) return nullptr;
  // g_bytes_new copies the pixels, so the vector may go at return. The pixbuf holds its own
  // reference to the bytes, which is why ours is dropped below. A row is four bytes per pixel: a
  // side of 64 would make 256.
  GBytes* bytes = notify.bytes_new(rgba.data(), rgba.size());
  GdkPixbuf* pixbuf = notify.pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8, kNotificationIconSize,
                                                kNotificationIconSize, kNotificationIconSize * 4);
  notify.bytes_unref(bytes);
  return pixbuf;
}

// shown_ owns one reference per notification, keyed by the daemon's id, while clicks_ collects the
// game's own ids until the next poll. Callbacks hold this object's address, so it must not move.
class DesktopNotificationPresenter : public NotificationPresenter {
 public:
  explicit DesktopNotificationPresenter(const NotifyApi& api) : notify(api) {}
  ~DesktopNotificationPresenter() override {
    // References are released while the library is still initialised. No close is requested here.
    for (auto& [id, n] : shown_) notify.object_unref(n);
    notify.uninit();
  }

  [[nodiscard]] const char* Name() const override { return "desktop"; }

  // Returns the daemon's id, or 0 when nothing usable was shown. Image, hint and action are set
  // before the show call because that call sends them.
  std::uint32_t Show(const PresentedNotification& p) override {
    NotifyNotification* n = notify.notification_new(p.title.c_str(), p.text.c_str(), nullptr);
    if (GdkPixbuf* icon = IconPixbuf(notify, p.largeIcon)) {
      notify.set_image_from_pixbuf(n, icon);
      notify.object_unref(icon);
    }
    // The new variant's reference is floating and set_hint takes it over, so nothing is released
    // here.
    notify.set_hint(n, "x-ovaro-channel", notify.variant_new_string(p.channelName.c_str()));
    // A click arrives frames later, so its data lives on the heap; libnotify runs the lambda to
    // delete it when it drops the action.
    notify.add_action(n, "default", "Open", &DesktopNotificationPresenter::OnDefaultAction,
                                   new Click{this, p.localId}, [](gpointer data) { delete static_cast<Click*>(data); });
    GError* error = nullptr;
    if (!notify.show(n, &error)) {
      Log::Error(std::string("notifications: the desktop did not show \"") + p.title +
                 "\": " + (error ? error->message : "no reason given"));
      if (error) notify.error_free(error);
      notify.object_unref(n);
      return 0;
    }
    // The property is a signed int and is written through a variadic call, so the variable must be
    // exactly a gint and the list must end in null.
    gint serverId = 0;
    notify.object_get(n, "id", &serverId, nullptr);
    if (serverId <= 0) {
      notify.object_unref(n);
      return 0;
    }
    const auto id = static_cast<std::uint32_t>(serverId);
    Log::Info("notifications: shown #" + std::to_string(p.localId) + " on the desktop as " + std::to_string(id));
    // If the daemon gives out an id still in the map, the older object's reference is released
    // before its slot is overwritten, or it would leak.
    if (auto old = shown_.find(id); old != shown_.end()) notify.object_unref(old->second);
    shown_[id] = n;
    return id;
  }

  void Close(std::uint32_t shownId) override {
    NotifyNotification* n = nullptr;
    if (auto it = shown_.find(shownId); it != shown_.end()) {
      // The map's reference passes to n, so both branches leave exactly one for the final unref.
      n = it->second;
      shown_.erase(it);
    } else {
      // Shown by an earlier run: the daemon knows it by its id alone.
      n = notify.notification_new("", "", nullptr);
      notify.object_set(n, "id", static_cast<gint>(shownId), nullptr);
    }
    GError* error = nullptr;
    // A failure without a reason passes silently. Either way the entry is already forgotten.
    if (!notify.close(n, &error) && error) {
      Log::Warning(std::string("notifications: the desktop did not close a notification: ") + error->message);
      notify.error_free(error);
    }
    notify.object_unref(n);
  }

  std::vector<int> PollClicks() override {
    // FALSE keeps an idle context from blocking the frame; the loop ends once no event is ready.
    while (notify.main_context_iteration(nullptr, FALSE)) {
    }
    // Swapping in an empty list reports each click once.
    return std::exchange(clicks_, {});
  }

 private:
  struct Click {
    DesktopNotificationPresenter* presenter;
    int localId;
  };
  // Only queues the id, so the game's handlers run after GLib's dispatch has finished. The data is
  // not deleted here, as the action still owns it.
  static void OnDefaultAction(NotifyNotification*, char*, gpointer data) {
    auto* click = static_cast<Click*>(data);
    click->presenter->clicks_.push_back(click->localId);
  }

  const NotifyApi& notify;
  std::map<std::uint32_t, NotifyNotification*> shown_;
  std::vector<int> clicks_;
};

}  // namespace

// Null tells the caller to use the log presenter instead. The bus check comes first so that the
// library is not opened without one.
std::unique_ptr<NotificationPresenter> OpenDesktopNotificationPresenter(const std::string& library) {
  if (!SessionBusExists()) {
    Log::Info("notifications: no session bus; notifications go to the log");
    return nullptr;
  }
  const NotifyApi& notify = Notify(library);
  // Must precede any call through the table, whose pointers may still be null after a failed load.
  if (!notify.ok()) {
    Log::Warning("notifications: " + notify.error() + "; notifications go to the log");
    return nullptr;
  }
  if (!notify.is_initted() && !notify.init("Ovaro")) {
    Log::Info("notifications: libnotify did not start; notifications go to the log");
    return nullptr;
  }
  char* name = nullptr;
  char* vendor = nullptr;
  char* version = nullptr;
  char* spec = nullptr;
  // Asking for the server's details shows whether a daemon answers at all; if none does, the
  // initialisation is undone.
  if (!notify.get_server_info(&name, &vendor, &version, &spec)) {
    notify.uninit();
    Log::Info("notifications: no notification daemon on the session bus; notifications go to the log");
    return nullptr;
  }
  Log::Info(std::string("notifications: shown by ") + (name ? name : "?") + " " + (version ? version : ""));
  // The four strings belong to the caller, and g_free accepts null for those left unset.
  notify.free(name);
  notify.free(vendor);
  notify.free(version);
  notify.free(spec);
  return std::make_unique<DesktopNotificationPresenter>(notify);
}
