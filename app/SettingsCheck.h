#pragma once
// The settings check made at start, before any scene is built: every key of the shipped settings.json
// must be there with the same kind (a settings file given with --settings may lack one), and the
// values with limits keep them. A failure names the key, and the program stops with exit 2 instead of
// failing, or quietly doing nothing, once a scene reads it.
#include <optional>
#include <string>

class Settings;

/// The first problem of `settings` measured against `schema` (the shipped defaults), or none.
std::optional<std::string> CheckSettings(const Settings& settings, const Settings& schema);
