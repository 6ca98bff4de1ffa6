#pragma once
// The wall clock the game reads for dates (transaction ages, event texts). Tests set it.
#include <chrono>
#include <ctime>
#include <optional>

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  static TimePoint Now();
  /// Fixes the clock (tests); std::nullopt goes back to the system clock.
  static void Set(std::optional<TimePoint> fixed);
  /// Moves a fixed clock on; no effect on the system clock.
  static void Advance(std::chrono::seconds by);
  /// Local broken-down time of `t`.
  static std::tm Local(TimePoint t);
  /// A local date and time as a time point (tests write "2026-12-30 13:05:09" this way).
  static TimePoint FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

 private:
  static std::optional<TimePoint>& Fixed();
};
