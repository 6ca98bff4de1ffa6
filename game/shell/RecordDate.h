#pragma once
// The date of a wallet transaction record as the send screen stores it: "MM/dd/yyyy HH:mm:ss", local time.
#include <string>

#include "engine/core/WallClock.h"

/// Reads a stored record date; throws std::runtime_error with the .NET-style text when it is not one.
WallClock::TimePoint ParseRecordDate(const std::string& text);
/// Writes a record date in the stored form.
std::string RecordDateText(WallClock::TimePoint t);
