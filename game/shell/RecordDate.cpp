#include "game/shell/RecordDate.h"

#include <cstdio>
#include <iomanip>
#include <sstream>
#include <stdexcept>

WallClock::TimePoint ParseRecordDate(const std::string& text) {
  std::tm tm{};
  std::istringstream in(text);
  in >> std::get_time(&tm, "%m/%d/%Y %H:%M:%S");
  if (in.fail()) throw std::runtime_error("String '" + text + "' was not recognized as a valid DateTime.");
  return WallClock::FromLocal(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

std::string RecordDateText(WallClock::TimePoint t) {
  const std::tm tm = WallClock::Local(t);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}
