/*
 * Converts record dates between local-time text and whole-second time points, so that an age is a
 * plain subtraction.
 */
#include "game/shell/RecordDate.h"

#include <cstdio>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <stdexcept>

std::chrono::sys_seconds ParseRecordDate(const std::string& text) {
  std::tm tm{};
  std::istringstream in(text);
  in >> std::get_time(&tm, "%m/%d/%Y %H:%M:%S");
  if (in.fail()) throw std::runtime_error("String '" + text + "' was not recognized as a valid DateTime.");
  // Lets mktime work out whether daylight saving applies; the zero left by tm{} would declare it
  // off and shift summer dates.
  tm.tm_isdst = -1;
  const std::time_t local = std::mktime(&tm);
  return std::chrono::sys_seconds(std::chrono::seconds(static_cast<long long>(local)));
}

std::chrono::seconds RecordAge(const std::string& text, WallClock::TimePoint now) {
  // floor rounds towards the past even before the epoch: -0.5 s becomes -1 s, where a plain cast
  // would give 0.
  return std::chrono::floor<std::chrono::seconds>(now) - ParseRecordDate(text);
}

std::string RecordDateText(WallClock::TimePoint t) {
  const std::tm tm = WallClock::Local(t);
  char buf[40];
  // The tm fields count months from 0 and years from 1900, so tm_mon 0 and tm_year 124 print as 01
  // and 2024.
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}
