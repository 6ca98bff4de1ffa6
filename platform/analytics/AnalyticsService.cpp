#include "platform/analytics/AnalyticsService.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace {
// The analytics service is the app's: its event log in the data folder and its record span the program.
std::string& WriteRefusal() {
  static std::string why;
  return why;
}

std::vector<AnalyticsEvent>& Events() {
  static std::vector<AnalyticsEvent> events;
  return events;
}

std::string TimeStamp() {
  std::tm t = WallClock::Local(WallClock::Now());
  char buf[96];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                t.tm_hour, t.tm_min, t.tm_sec);
  return buf;
}

nlohmann::ordered_json ToJson(const AnalyticsValue& v) {
  return std::visit(
      [](const auto& x) -> nlohmann::ordered_json {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>)
          return nullptr;
        else
          return x;
      },
      v);
}
}  // namespace

void EventParameters::Set(const std::string& key, AnalyticsValue value) {
  for (auto& [k, v] : params_)
    if (k == key) {
      v = std::move(value);
      return;
    }
  params_.emplace_back(key, std::move(value));
}

std::string AnalyticsService::EventLogPath() {
  return (std::filesystem::path(Application::persistentDataPath()) / "analytics" / "events.jsonl").string();
}

std::string AnalyticsService::ToJsonLine(const AnalyticsEvent& event) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& [k, v] : event.params) params[k] = ToJson(v);
  nlohmann::ordered_json line = {{"time", event.time}, {"event", event.name}, {"params", params}};
  return line.dump();
}

void AnalyticsService::ReportEvent(const std::string& name, const AnalyticsParams& orderedParams) {
  AnalyticsEvent event{TimeStamp(), name, orderedParams};
  const std::string& dataDir = Application::persistentDataPath();
  if (!dataDir.empty()) {
    const std::filesystem::path path = EventLogPath();
    // Opened for each event, so the file can be moved away while the game runs. The folder is made only
    // when the open fails: a scene load reports several events, and each used to stat the whole path.
    auto out = WriteFile::Open(path.string(), WriteMode::Append);
    if (!out) {
      std::error_code ec;
      std::filesystem::create_directories(path.parent_path(), ec);
      out = WriteFile::Open(path.string(), WriteMode::Append);
    }
    if (!out || !out.value().Write(ToJsonLine(event) + '\n')) {
      // One line per cause, not one per event.
      const std::string why = out ? path.string() + ": cannot be written" : out.error();
      if (why != WriteRefusal()) Log::Warning("analytics: " + why + "; events are kept in memory only");
      WriteRefusal() = why;
    } else {
      WriteRefusal().clear();
    }
  }
  // The file holds them all; memory keeps the recent ones for tests, so a long session stays small.
  auto& events = Events();
  constexpr std::size_t kKept = 4096;
  if (events.size() >= kKept) events.erase(events.begin(), events.begin() + kKept / 2);
  events.push_back(std::move(event));
}

const std::vector<AnalyticsEvent>& AnalyticsService::Recorded() { return Events(); }

void AnalyticsService::ClearRecorded() { Events().clear(); }
