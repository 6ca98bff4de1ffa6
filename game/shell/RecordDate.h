#pragma once
// The date of a wallet transaction record as the send screen stores it: "MM/dd/yyyy HH:mm:ss", local time.
// Dates are read back in whole seconds, so every year the text can hold (0001 to 9999) gives an age
// without overflowing a finer clock.
#include <chrono>
#include <string>

#include "engine/core/WallClock.h"

/// Reads a stored record date; throws std::runtime_error with the .NET-style text when it is not one.
std::chrono::sys_seconds ParseRecordDate(const std::string& text);
/// Time from a stored record date to `now` in seconds (negative for a date ahead); throws as above.
std::chrono::seconds RecordAge(const std::string& text, WallClock::TimePoint now);
/// Writes a record date in the stored form.
std::string RecordDateText(WallClock::TimePoint t);
