#include "app/Game.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Options.h"
#include "app/Platform.h"
#include "app/Script.h"
#include "app/SettingsCheck.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "platform/PlatformServices.h"
#include "platform/notifications/LocalNotifications.h"
#include "scenes/Scenes.h"

namespace fs = std::filesystem;

namespace {

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "ovaro").string();
  if (const char* home = std::getenv("HOME"); home && *home) return (fs::path(home) / ".local/share/ovaro").string();
  return "ovaro-data";
}

std::string DefaultSettingsFile() { return (fs::path(OVARO_SOURCE_DIR) / "settings.json").string(); }

int Fail(int code, const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return code;
}

}  // namespace

int RunGame(int argc, char** argv) {
  Options opt;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (auto err = ParseOptions(args, opt)) return Fail(2, err->message);
  if (opt.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }

  std::string dataDir = opt.dataDir.empty() ? DefaultDataDir() : opt.dataDir;
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) return Fail(2, "ovaro: option --data-dir: cannot create " + dataDir + ": " + ec.message());

  try {
    Settings s = Settings::LoadDefaults(opt.settingsFile.empty() ? DefaultSettingsFile() : opt.settingsFile);
    s.MergeFile((fs::path(dataDir) / "settings.json").string());
    for (auto& kv : opt.sets) s.Set(kv);
    // Checked whole now, against the shipped file: a key read only once a scene is built would
    // otherwise fail (or quietly do nothing) long after start.
    const Settings schema = Settings::LoadDefaults(DefaultSettingsFile());
    if (auto problem = CheckSettings(s, schema)) return Fail(2, "ovaro: " + *problem);
    Settings::SetCurrent(std::move(s));
  } catch (const SettingsError& e) {
    return Fail(2, std::string("ovaro: ") + e.what());
  }

  std::vector<ScriptStep> script;
  if (!opt.scriptFile.empty()) {
    std::ifstream in(opt.scriptFile);
    // A folder opens as a stream that reads nothing: an empty script that would pass unseen.
    if (!in || fs::is_directory(opt.scriptFile, ec))
      return Fail(2, "ovaro: option --script: cannot read " + opt.scriptFile);
    std::stringstream text;
    text << in.rdbuf();
    std::optional<ScriptError> serr;
    script = ParseScript(text.str(), opt.scriptFile, serr);
    if (serr) return Fail(4, serr->message);
  }

  Application::SetPersistentDataPath(dataDir);

  // A settings file given with --settings may lack a key these read: a settings error, like the ones above.
  PlatformSession platform;
  try {
    InitPlatformServices(Settings::Current(), opt.headless);
    if (opt.seed) Random::InitState(*opt.seed);
    if (auto err = platform.Open(dataDir, opt)) return Fail(err->code, err->message);
  } catch (const SettingsError& e) {
    return Fail(2, std::string("ovaro: ") + e.what());
  }

  Engine engine;
  platform.Attach(engine);
  if (!opt.openedByNotification.empty()) LocalNotifications::Current().SetOpenedByChannel(opt.openedByNotification);
  RegisterGameScenes(engine);
  if (!script.empty()) engine.GetSystem<ScriptRunner>().Load(std::move(script), opt.scriptFile, MakeGameScriptActions());

  engine.LoadSceneNow(0);
  int code = platform.RunLoop(engine, opt);
  platform.Detach(engine);
  return code;
}
