#include "platform/notifications/LocalNotifications.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/WallClock.h"
#include "engine/json/JsonFields.h"

namespace fs = std::filesystem;
using nlohmann::json;

const char* ToString(NotificationStatus status) {
  switch (status) {
    case NotificationStatus::Unavailable: return "Unavailable";
    case NotificationStatus::Unknown: return "Unknown";
    case NotificationStatus::Scheduled: return "Scheduled";
    case NotificationStatus::Delivered: return "Delivered";
  }
  return "?";
}

LocalNotifications& LocalNotifications::Current() { return Engine::Current().GetSystem<LocalNotifications>(); }

LocalNotifications::LocalNotifications() : presenter_(std::make_unique<LogNotificationPresenter>()) { Load(); }
LocalNotifications::~LocalNotifications() = default;

std::string LocalNotifications::StorePath() {
  return (fs::path(Application::persistentDataPath()) / "notifications" / "notifications.json").string();
}

//----------------------------------------------------------------------------------------------------
// Channels and notifications

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  auto it = std::find_if(channels_.begin(), channels_.end(), [&](auto& c) { return c.id == channel.id; });
  // Every load of the game scene registers its channels again: the same channel changes nothing.
  if (it != channels_.end() && *it == channel && written_.path == StorePath()) return;
  if (it != channels_.end())
    *it = channel;
  else
    channels_.push_back(channel);
  Save();
}

const NotificationChannel* LocalNotifications::GetChannel(const std::string& id) const {
  auto it = std::find_if(channels_.begin(), channels_.end(), [&](auto& c) { return c.id == id; });
  return it == channels_.end() ? nullptr : &*it;
}

int LocalNotifications::SendNotification(const LocalNotification& n, const std::string& channel) {
  if (!GetChannel(channel)) {
    Log::Error("notifications: channel \"" + channel + "\" is not registered; \"" + n.title + "\" not sent");
    return 0;
  }
  Entry e;
  e.id = TakeId();
  e.channel = channel;
  e.notification = n;
  e.scheduled = true;
  entries_.push_back(std::move(e));
  Save();
  return entries_.back().id;
}

int LocalNotifications::TakeId() {
  // Once every id up to the last has been given, they are given again from 1, past those still kept.
  if (nextId_ < 1 || nextId_ > kLastId) nextId_ = 1;
  while (Find(nextId_)) nextId_ = nextId_ >= kLastId ? 1 : nextId_ + 1;
  return nextId_++;
}

LocalNotifications::Entry* LocalNotifications::Find(int id) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [id](auto& e) { return e.id == id; });
  return it == entries_.end() ? nullptr : &*it;
}
const LocalNotifications::Entry* LocalNotifications::Find(int id) const {
  return const_cast<LocalNotifications*>(this)->Find(id);
}

NotificationStatus LocalNotifications::CheckScheduledNotificationStatus(int id) const {
  const Entry* e = Find(id);
  if (!e) return NotificationStatus::Unknown;
  return e->scheduled ? NotificationStatus::Scheduled : NotificationStatus::Delivered;
}

bool LocalNotifications::UpdateScheduledNotification(int id, const LocalNotification& n, const std::string& channel) {
  Entry* e = Find(id);
  if (!e || !e->scheduled || !GetChannel(channel)) return false;
  e->notification = n;
  e->channel = channel;
  Save();
  return true;
}

void LocalNotifications::TakeOffShade(Entry& e) {
  if (e.shown && e.shownId) presenter_->Close(e.shownId);
  e.shown = false;
  e.shownId = 0;
}

void LocalNotifications::CancelNotification(int id) {
  if (Entry* e = Find(id)) TakeOffShade(*e);
  std::erase_if(entries_, [id](auto& e) { return e.id == id; });
  Save();
}

void LocalNotifications::CancelAllNotifications() {
  for (auto& e : entries_) TakeOffShade(e);
  entries_.clear();
  Save();
}

void LocalNotifications::CancelAllDisplayedNotifications() {
  bool changed = false;
  for (auto& e : entries_) {
    changed = changed || e.shown || e.shownId != 0;
    TakeOffShade(e);
  }
  changed = std::erase_if(entries_, [](auto& e) { return !e.scheduled; }) > 0 || changed;
  // Every load of the game scene clears the shade: an empty shade leaves the store as it was.
  if (changed || written_.path != StorePath()) Save();
}

//----------------------------------------------------------------------------------------------------
// Opening notification and permission

void LocalNotifications::SetOpenedByChannel(const std::string& channel) {
  // The newest notification shown on that channel is the one the player tapped, when we know of one.
  OpenedNotification opened{0, channel, ""};
  for (auto& e : entries_)
    if (e.channel == channel && e.shown) opened = {e.id, channel, e.notification.intentData};
  opened_ = opened;
}

int LocalNotifications::AddOpenedHandler(std::function<void(const OpenedNotification&)> fn) {
  openedHandlers_.emplace_back(++nextHandler_, std::move(fn));
  return nextHandler_;
}

void LocalNotifications::RemoveOpenedHandler(int id) {
  std::erase_if(openedHandlers_, [id](auto& h) { return h.first == id; });
}

bool LocalNotifications::HasUserAuthorizedPermission(const std::string& permission) const {
  return permission == kPostNotifications && permission_ == PermissionStatus::Granted;
}

void LocalNotifications::RequestUserPermission(const std::string& permission) {
  if (permission != kPostNotifications) {
    Log::Warning("notifications: unknown permission " + permission);
    return;
  }
  permissionAsked_ = true;
}

//----------------------------------------------------------------------------------------------------
// Presenters and the frame

void LocalNotifications::UseDesktop(bool desktop) {
  if (desktop)
    if (auto p = OpenDesktopNotificationPresenter()) {
      presenter_ = std::move(p);
      return;
    }
  presenter_ = std::make_unique<LogNotificationPresenter>();
}

void LocalNotifications::SetPresenter(std::unique_ptr<NotificationPresenter> presenter) {
  presenter_ = std::move(presenter);
}

void LocalNotifications::Deliver(Entry& e) {
  LocalNotification& n = e.notification;
  if (permission_ == PermissionStatus::Granted) {
    TakeOffShade(e);  // a repeating reminder replaces its own earlier copy
    const NotificationChannel* channel = GetChannel(e.channel);
    e.shownId = presenter_->Show({e.id, n.title, n.text, n.largeIcon, channel ? channel->name : e.channel});
    e.shown = e.shownId != 0;
  } else {
    Log::Info("notifications: \"" + n.title + "\" not shown: posting notifications is not allowed");
  }
  e.scheduled = false;
  if (n.repeatInterval && n.repeatInterval->count() > 0) {
    // A reminder missed while the game was closed shows once; the next one is the first still ahead.
    const auto now = WallClock::Now();
    if (n.fireTime <= now) n.fireTime += *n.repeatInterval * ((now - n.fireTime) / *n.repeatInterval + 1);
    e.scheduled = true;
  }
}

void LocalNotifications::EarlyFrame() {
  if (permissionAsked_) {
    permissionAsked_ = false;
    const std::string answer = Settings::Current().GetString("notifications.permissionAnswer");
    permission_ = answer == "granted" ? PermissionStatus::Granted : PermissionStatus::Denied;
    Log::Info(std::string("notifications: posting notifications ") +
              (permission_ == PermissionStatus::Granted ? "allowed" : "refused"));
    Save();
  }

  const auto now = WallClock::Now();
  bool changed = false;
  for (auto& e : entries_)
    if (e.scheduled && e.notification.fireTime <= now) {
      Deliver(e);
      changed = true;
    }
  if (changed) Save();

  for (int id : presenter_->PollClicks()) {
    const Entry* e = Find(id);
    if (!e) continue;
    opened_ = OpenedNotification{e->id, e->channel, e->notification.intentData};
    Log::Info("notifications: #" + std::to_string(e->id) + " on " + e->channel + " was clicked");
    auto handlers = openedHandlers_;
    for (auto& [hid, fn] : handlers) LogAndGoOn("notifications: opened handler", [&] { fn(*opened_); });
  }
}

//----------------------------------------------------------------------------------------------------
// The store: one JSON file, rewritten whole on every change (a few entries at most)

namespace {

long long ToEpoch(LocalNotification::TimePoint t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

json ToJson(const NotificationChannel& c) {
  return {{"id", c.id}, {"name", c.name}, {"description", c.description},
          {"importance", static_cast<int>(c.importance)}, {"lights", c.enableLights},
          {"vibration", c.enableVibration}, {"badge", c.canShowBadge}, {"bypassDnd", c.canBypassDnd},
          {"lockScreen", static_cast<int>(c.lockScreenVisibility)}, {"vibrationPattern", c.vibrationPattern}};
}

NotificationChannel ChannelFrom(const json& j) {
  NotificationChannel c;
  c.id = j.value("id", "");
  c.name = j.value("name", "");
  c.description = j.value("description", "");
  c.importance = static_cast<NotificationImportance>(std::clamp(j.value("importance", 2), 0, 3));
  c.enableLights = j.value("lights", false);
  c.enableVibration = j.value("vibration", false);
  c.canShowBadge = j.value("badge", false);
  c.canBypassDnd = j.value("bypassDnd", false);
  c.lockScreenVisibility = static_cast<LockScreenVisibility>(std::clamp(j.value("lockScreen", 0), 0, 2));
  c.vibrationPattern = j.value("vibrationPattern", std::vector<long>{});
  return c;
}

json ToJson(const LocalNotifications::Entry& e) {
  const LocalNotification& n = e.notification;
  json j = {{"id", e.id}, {"channel", e.channel}, {"title", n.title}, {"text", n.text},
            {"largeIcon", n.largeIcon}, {"smallIcon", n.smallIcon}, {"style", static_cast<int>(n.style)},
            {"intentData", n.intentData}, {"fireTime", ToEpoch(n.fireTime)}, {"number", n.number},
            {"autoCancel", n.shouldAutoCancel}, {"showTimestamp", n.showTimestamp}, {"group", n.group},
            {"scheduled", e.scheduled}, {"shown", e.shown}, {"shownId", e.shownId}};
  if (n.color) j["color"] = {n.color->r, n.color->g, n.color->b, n.color->a};
  if (n.repeatInterval) j["repeatSeconds"] = n.repeatInterval->count();
  return j;
}

// Stored times stay where the wall clock's nanoseconds reach (to 2262): up to the year 2200.
constexpr long long kLatestFireSeconds = 7258118400;
constexpr long long kLongestRepeatSeconds = 366LL * 86400;

/// A whole number of the stored document held to [lo, hi]; std::nullopt when it is absent, no number
/// or outside (a float beyond long long's range included).
std::optional<long long> WholeIn(const json& j, const char* key, long long lo, long long hi) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return std::nullopt;
  if (it->is_number_unsigned()) {
    const auto u = it->get<unsigned long long>();
    if (u > static_cast<unsigned long long>(hi) || (lo > 0 && u < static_cast<unsigned long long>(lo))) return std::nullopt;
    return static_cast<long long>(u);
  }
  if (it->is_number_integer()) {
    const auto v = it->get<long long>();
    return v >= lo && v <= hi ? std::optional<long long>(v) : std::nullopt;
  }
  const double d = it->get<double>();
  if (!(d >= static_cast<double>(lo) && d <= static_cast<double>(hi))) return std::nullopt;
  return static_cast<long long>(d);
}

/// A stored reminder; std::nullopt (with a warning naming the field) when its id or time is out of range.
std::optional<LocalNotifications::Entry> EntryFrom(const json& j) {
  LocalNotifications::Entry e;
  LocalNotification& n = e.notification;
  const auto id = WholeIn(j, "id", 1, LocalNotifications::kLastId);
  const auto fire = WholeIn(j, "fireTime", 0, kLatestFireSeconds);
  if (!id || !fire) {
    Log::Warning(std::string("notifications: a stored reminder's ") + (id ? "fireTime" : "id") +
                 " is out of range; it is dropped");
    return std::nullopt;
  }
  e.id = static_cast<int>(*id);
  e.channel = j.value("channel", "");
  n.title = j.value("title", "");
  n.text = j.value("text", "");
  n.largeIcon = j.value("largeIcon", "");
  n.smallIcon = j.value("smallIcon", "");
  n.style = static_cast<NotificationStyle>(std::clamp(j.value("style", 0), 0, 2));
  n.intentData = j.value("intentData", "");
  n.fireTime = LocalNotification::TimePoint(std::chrono::seconds(*fire));
  n.number = j.value("number", -1);
  n.shouldAutoCancel = j.value("autoCancel", false);
  n.showTimestamp = j.value("showTimestamp", false);
  n.group = j.value("group", "");
  if (auto c = j.find("color"); c != j.end() && c->is_array() && c->size() == 4)
    n.color = glm::vec4((*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(), (*c)[3].get<float>());
  if (j.contains("repeatSeconds")) {
    if (auto every = WholeIn(j, "repeatSeconds", 1, kLongestRepeatSeconds)) n.repeatInterval = std::chrono::seconds(*every);
    else Log::Warning("notifications: a stored reminder's repeatSeconds is out of range; it shows once");
  }
  e.scheduled = j.value("scheduled", false);
  e.shown = j.value("shown", false);
  e.shownId = j.value("shownId", 0u);
  return e;
}

}  // namespace

void LocalNotifications::Load() {
  // The store is read like any document from outside (size and depth bounded): a file that cannot be
  // read is set aside once, so it costs this run's reminders, never every start of the game.
  const std::string path = StorePath();
  bool missing = false;
  auto text = ReadWholeFile(path, kMaxJsonBytes, FileKinds::OwnFile, &missing);
  if (missing) return;
  auto parsed = text ? ParseJsonObject(text.value()) : Result<json>::Fail(text.error());
  if (!parsed) return SetAside(path, parsed.error());
  try {
    const json& doc = parsed.value();
    nextId_ = static_cast<int>(WholeIn(doc, "nextId", 1, kLastId).value_or(1));
    permission_ = static_cast<PermissionStatus>(std::clamp(doc.value("permission", 0), 0, 2));
    for (auto& c : doc.value("channels", json::array())) channels_.push_back(ChannelFrom(c));
    for (auto& e : doc.value("notifications", json::array())) {
      auto entry = EntryFrom(e);
      if (!entry) continue;
      entries_.push_back(std::move(*entry));
      // kLastId + 1 is no id: the next send looks for a free one.
      nextId_ = std::max(nextId_, entries_.back().id + 1);
    }
  } catch (const std::exception& e) {
    channels_.clear();
    entries_.clear();
    nextId_ = 1;
    permission_ = PermissionStatus::NotRequested;
    SetAside(path, e.what());
  }
}

void LocalNotifications::SetAside(const std::string& path, const std::string& why) {
  // The scheduled reminders are lost, not the game: the next rescheduling writes the store anew.
  const std::string aside = path + ".unreadable";
  std::error_code ec;
  fs::rename(path, aside, ec);
  Log::Warning("notifications: cannot read " + path + " (" + why + "); " +
               (ec ? "left where it is: " + ec.message() : "set aside as " + aside));
}

void LocalNotifications::Save() const {
  json doc = {{"nextId", nextId_}, {"permission", static_cast<int>(permission_)},
              {"channels", json::array()}, {"notifications", json::array()}};
  for (auto& c : channels_) doc["channels"].push_back(ToJson(c));
  for (auto& e : entries_) doc["notifications"].push_back(ToJson(e));
  const std::string text = doc.dump(2);
  // Every load of the game scene registers its channels and clears the shade again: the file is only
  // rewritten when what it holds changes.
  const fs::path path = StorePath();
  if (text == written_.text && path == written_.path) return;
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  // Written beside and renamed, so a run that ends mid-write leaves the previous file whole; neither
  // name is followed when it is a link.
  // A refused write is not tried again until the store changes, and warned of once for its cause.
  written_ = {path.string(), text, written_.refusal};
  if (auto r = ReplaceFileWhole(path.string(), text + '\n'); !r) {
    if (r.error() != written_.refusal) Log::Warning("notifications: " + r.error() + "; the reminders are kept in memory");
    written_.refusal = r.error();
  } else {
    written_.refusal.clear();
  }
}
