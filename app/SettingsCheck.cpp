#include "app/SettingsCheck.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/Settings.h"

namespace {

std::string Named(const std::string& key, const std::string& problem) {
  return "settings: \"" + key + "\" " + problem;
}

}  // namespace

std::optional<std::string> CheckSettings(const Settings& settings, const Settings& schema) {
  try {
    settings.RequireShapeOf(schema);
  } catch (const SettingsError& e) {
    return e.what();
  }
  // Every host the game sends the player's data to: a plain http one would carry it in clear text.
  for (const char* key : {"config.host", "config.testHost", "backend.host", "geolocation.host"}) {
    const std::string host = settings.GetString(key);
    if (!host.starts_with("https://") || host.size() == 8)
      return Named(key, "must be an https:// address, not \"" + host + "\"");
  }
  for (const char* key : {"backend.port", "devbackend.configPort", "devbackend.backendPort"}) {
    const int port = settings.GetInt(key);
    if (port < 1 || port > 65535) return Named(key, "must be a port from 1 to 65535, not " + std::to_string(port));
  }
  const double timeout = settings.GetDouble("net.timeoutSeconds");
  if (!(timeout > 0) || !std::isfinite(timeout))
    return Named("net.timeoutSeconds", "must be a number of seconds above 0, not " +
                                           settings.At("net.timeoutSeconds").dump());
  if (settings.GetInt("net.maxAnswerBytes") <= 0)
    return Named("net.maxAnswerBytes", "must be above 0, not " + settings.At("net.maxAnswerBytes").dump());
  return std::nullopt;
}
