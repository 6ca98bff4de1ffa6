#pragma once
// The settings check made at start, before any scene is built: every key of the shipped settings.json
// must be there with the same kind (a settings file given with --settings may lack one), and every
// value within what its key may hold, by one table. A failure names the key, and the program stops
// with exit 2 instead of failing, or quietly doing nothing (or paying a wrapped-around amount), once a
// scene reads it.
#include <optional>
#include <string>
#include <vector>

class Settings;

/// The first problem of `settings` measured against `schema` (the shipped defaults), or none.
std::optional<std::string> CheckSettings(const Settings& settings, const Settings& schema);
/// Keys of `schema` that no line of the table checks (a setting added without its check).
std::vector<std::string> UncheckedSettings(const Settings& schema);
