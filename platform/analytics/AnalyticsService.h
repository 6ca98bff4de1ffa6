#pragma once
// AnalyticsService: the stand-in for the analytics SDK. Each reported event becomes one JSON line in
// <data folder>/analytics/events.jsonl (time, event, parameters in the order they were put in) and is
// kept in memory so tests can read it back.
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// One parameter value: a text without value (JSON null), a boolean, a whole number, a number or a text.
using AnalyticsValue = std::variant<std::monostate, bool, int, double, std::string>;
/// Parameters in the order they were put in.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

/// A parameter map with set-or-replace semantics that keeps the order of first insertion.
class EventParameters {
 public:
  void Set(const std::string& key, AnalyticsValue value);
  void Set(const std::string& key, const char* text) { Set(key, AnalyticsValue(std::string(text))); }
  void Clear() { params_.clear(); }
  [[nodiscard]] const AnalyticsParams& params() const noexcept { return params_; }
  [[nodiscard]] bool empty() const noexcept { return params_.empty(); }

 private:
  AnalyticsParams params_;
};

struct AnalyticsEvent {
  std::string time;  ///< local "yyyy-MM-ddTHH:mm:ss" of the wall clock
  std::string name;
  AnalyticsParams params;
};

class AnalyticsService {
 public:
  /// Reports one event; a failed write to the event log is logged and the event is still kept.
  static void ReportEvent(const std::string& name, const AnalyticsParams& orderedParams);
  static void ReportEvent(const std::string& name, const EventParameters& params) {
    ReportEvent(name, params.params());
  }

  /// Events reported in this process, oldest first.
  static const std::vector<AnalyticsEvent>& Recorded();
  static void ClearRecorded();
  /// The events.jsonl file of the current data folder.
  static std::string EventLogPath();
  /// One event as its JSON line (without the newline).
  static std::string ToJsonLine(const AnalyticsEvent& event);
};
