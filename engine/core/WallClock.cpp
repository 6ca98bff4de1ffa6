#include "engine/core/WallClock.h"

// The wall clock is the machine's; a test or a script may pin it for the whole program.
std::optional<WallClock::TimePoint>& WallClock::Fixed() {
  static std::optional<TimePoint> fixed;
  return fixed;
}

WallClock::TimePoint WallClock::Now() { return Fixed() ? *Fixed() : std::chrono::system_clock::now(); }

void WallClock::Set(std::optional<TimePoint> fixed) { Fixed() = fixed; }

void WallClock::Advance(std::chrono::seconds by) {
  if (Fixed()) *Fixed() += by;
}

std::tm WallClock::Local(TimePoint t) {
  std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  return tm;
}

WallClock::TimePoint WallClock::FromLocal(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}
