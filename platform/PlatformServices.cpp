/*
 * Gives the application its identity and the function that opens web addresses. The device id goes
 * from the machine id file through whitespace removal to a SHA-256 hash. The desktop opener and
 * the logging one for headless runs both ask IsOpenableUrl first, so they accept the same
 * addresses.
 */
#include "platform/PlatformServices.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/crypto/Sha256.h"
#include "engine/sdl/SdlUrl.h"

std::string DeviceIdentifierFrom(const std::string& machineId) {
  return machineId.empty() ? std::string() : Sha256Hex(machineId);
}

std::string DeviceIdentifier() {
  std::ifstream in("/etc/machine-id");
  std::string id;
  std::getline(in, id);
  // Stripped before hashing, because a stray space or carriage return would give a different
  // device id.
  id.erase(std::remove_if(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c); }), id.end());
  // Machines that land here share one text and therefore one device id.
  if (id.empty()) {
    Log::Warning("platform: /etc/machine-id unreadable; using a fixed device id");
    id = "ovaro-unknown-machine";
  }
  return DeviceIdentifierFrom(id);
}

bool IsOpenableUrl(const std::string& url) {
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool scheme = lower.starts_with("http://") || lower.starts_with("https://");
  // One control character anywhere, such as a line feed, is enough to refuse the address.
  const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  return scheme && clean && url.find("://") + 3 < url.size();
}

void OpenUrlWithDesktop(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("platform: refused to open a non-http(s) address");
    return;
  }
  // The desktop's own opener starts the browser and returns at once: the frame loop does not wait.
  if (auto opened = OpenUrlOnDesktop(url); !opened) {
    Log::Warning("platform: " + opened.error());
    return;
  }
  Log::Info("platform: opened " + url);
}

void InitPlatformServices(const Settings& settings, bool headless) {
  Application::SetIdentity(settings.GetString("app.packageId"), settings.GetString("app.version"),
                           DeviceIdentifier());
  if (headless)
    Application::SetUrlOpener([](const std::string& url) {
      if (IsOpenableUrl(url))
        Log::Info("platform: would open " + url);
      else
        Log::Warning("platform: refused to open a non-http(s) address");
    });
  else
    Application::SetUrlOpener(OpenUrlWithDesktop);
}
