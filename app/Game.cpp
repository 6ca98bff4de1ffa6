#include "app/Game.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/Options.h"
#include "app/Platform.h"
#include "app/Script.h"
#include "app/SettingsCheck.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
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

// A script is a few hundred lines at most; a bigger file is not one.
constexpr std::size_t kMaxScriptBytes = 1u << 20;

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
    // Any file that reads (the null device is an empty script); a read that fails is an error, not
    // a script with no steps.
    auto text = ReadWholeFile(opt.scriptFile, kMaxScriptBytes, FileKinds::Any);
    if (!text) return Fail(2, "ovaro: option --script: cannot read " + text.error());
    std::optional<ScriptError> serr;
    script = ParseScript(text.value(), opt.scriptFile, serr);
    if (serr) return Fail(4, serr->message);
    // Nothing to play: done at once, before a window or a scene is made.
    if (script.empty() && !opt.runFor) {
      std::fprintf(stderr, "ovaro: script %s has no steps\n", opt.scriptFile.c_str());
      return 0;
    }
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
  if (!script.empty())
    engine.GetSystem<ScriptRunner>().Load(std::move(script), opt.scriptFile,
                                          MakeGameScriptActions(platform.ScreenshotTaker()), !opt.runFor);

  engine.LoadSceneNow(0);
  return platform.RunLoop(engine, opt);
}
