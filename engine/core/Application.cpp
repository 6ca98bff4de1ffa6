/*
 * Keeps one process-wide record of identity, data folder and platform handlers, and answers the
 * game's questions from it. Setters overwrite the record and getters read it afresh, so whatever
 * is set at start-up must be set before the first reader needs it. Requests go to an installed
 * handler or to the current engine, with a fallback when there is none.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
// The program's identity, data folder and the services main() gives it, set before any engine is made.
struct AppState {
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::string identifier = "com.ovarostudio.pinpull";
  std::string version = "1.0.0";
  std::string deviceId = "0000000000000000";
  std::string dataPath = ".";
  std::function<NetworkReachability()> reachability;
  std::function<void(const std::string&)> opener;
};
// Built on the first call, so it is usable even from another file's static initialiser.
AppState& S() {
  static AppState s;
  return s;
}
}  // namespace

RuntimePlatform Application::platform() { return S().platform; }
void Application::SetPlatform(RuntimePlatform p) { S().platform = p; }
std::string Application::identifier() { return S().identifier; }
std::string Application::version() { return S().version; }
std::string Application::deviceUniqueIdentifier() { return S().deviceId; }
void Application::SetIdentity(std::string identifier, std::string version, std::string deviceId) {
  S().identifier = std::move(identifier);
  S().version = std::move(version);
  S().deviceId = std::move(deviceId);
}
// Returns a reference into the shared record: a caller that keeps it sees later
// SetPersistentDataPath calls.
const std::string& Application::persistentDataPath() { return S().dataPath; }
void Application::SetPersistentDataPath(std::string path) { S().dataPath = std::move(path); }

NetworkReachability Application::internetReachability() {
  // With no provider installed the device counts as online over a local network.
  return S().reachability ? S().reachability() : NetworkReachability::ReachableViaLocalAreaNetwork;
}
void Application::SetReachabilityProvider(std::function<NetworkReachability()> provider) {
  S().reachability = std::move(provider);
}

void Application::OpenURL(const std::string& url) {
  if (S().opener)
    S().opener(url);
  else
    Log::Info("app: would open " + url);
}
void Application::SetUrlOpener(std::function<void(const std::string&)> opener) { S().opener = std::move(opener); }

void Application::Quit(int code) {
  // Without a running engine this does nothing, as Engine::Current() would throw.
  if (Engine::HasCurrent()) Engine::Current().RequestQuit(code);
}
