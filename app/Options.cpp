#include "app/Options.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool ParseDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  try {
    std::size_t used = 0;
    out = std::stod(s, &used);
    return used == s.size() && std::isfinite(out) && out >= 0;
  } catch (...) {
    return false;
  }
}

std::string Seconds(double s) {
  std::ostringstream out;
  out << s;
  return out.str();
}

bool ParseUnsigned(const std::string& s, unsigned& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

}  // namespace

// Screenshot options that cannot be carried out are refused up front rather than silently dropped.
std::optional<OptionsError> CheckScreenshotOptions(const Options& o, bool screenshotAtGiven);

std::string UsageText() {
  return "usage: ovaro [options]\n"
         "  --headless                        no window or sound; fixed 1/60 s frames as fast as the machine runs\n"
         "  --data-dir DIR                    preferences, logs and events (default $XDG_DATA_HOME/ovaro)\n"
         "  --settings FILE                   the settings document (default settings.json of the source tree)\n"
         "  --set KEY=VALUE                   override one setting, e.g. --set net.timeoutSeconds=10 (repeatable)\n"
         "  --run-for SECONDS                 quit with code 0 after that many seconds (a script then runs to it)\n"
         "  --seed N                          seed the game's random source\n"
         "  --script FILE                     play the steps of an automation script, then quit (see README)\n"
         "  --screenshot FILE                 save a PNG of the window (needs a window)\n"
         "  --screenshot-at SECONDS           when to save it (default 1; needs --screenshot)\n"
         "  --opened-by-notification CHANNEL  start as a tap on a notification of that channel\n"
         "  --help                            this list\n"
         "exit codes: 2 bad option or setting, 3 unreadable preference store, 4 failed script step\n";
}

std::optional<OptionsError> CheckScreenshotOptions(const Options& o, bool screenshotAtGiven) {
  if (screenshotAtGiven && o.screenshotFile.empty())
    return OptionsError{"ovaro: option --screenshot-at needs --screenshot FILE"};
  if (o.screenshotFile.empty()) return std::nullopt;
  if (o.headless) return OptionsError{"ovaro: option --screenshot needs a window; it cannot be used with --headless"};
  if (o.runFor && o.screenshotAt > *o.runFor)
    return OptionsError{"ovaro: option --screenshot-at " + Seconds(o.screenshotAt) + " is after --run-for " +
                        Seconds(*o.runFor) + " ends the run"};
  const fs::path file(o.screenshotFile);
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code ec;
  if (fs::is_directory(file, ec)) return OptionsError{"ovaro: option --screenshot: " + o.screenshotFile + " is a folder"};
  if (!fs::is_directory(dir, ec) || ::access(dir.c_str(), W_OK) != 0)
    return OptionsError{"ovaro: option --screenshot: cannot write into " + dir.string()};
  return std::nullopt;
}

std::optional<OptionsError> ParseOptions(const std::vector<std::string>& args, Options& out) {
  bool screenshotAtGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& dst) -> std::optional<OptionsError> {
      if (i + 1 >= args.size()) return OptionsError{"ovaro: option " + a + " needs a value"};
      dst = args[++i];
      return std::nullopt;
    };
    std::string v;
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--data-dir") {
      if (auto e = value(out.dataDir)) return e;
    } else if (a == "--settings") {
      if (auto e = value(out.settingsFile)) return e;
    } else if (a == "--set") {
      if (auto e = value(v)) return e;
      if (v.find('=') == std::string::npos || v.front() == '=')
        return OptionsError{"ovaro: option --set needs key=value, got \"" + v + "\""};
      out.sets.push_back(v);
    } else if (a == "--run-for") {
      if (auto e = value(v)) return e;
      double d;
      if (!ParseDouble(v, d)) return OptionsError{"ovaro: option --run-for needs a number of seconds, got \"" + v + "\""};
      out.runFor = d;
    } else if (a == "--seed") {
      if (auto e = value(v)) return e;
      unsigned s;
      if (!ParseUnsigned(v, s)) return OptionsError{"ovaro: option --seed needs a whole number, got \"" + v + "\""};
      out.seed = s;
    } else if (a == "--script") {
      if (auto e = value(out.scriptFile)) return e;
    } else if (a == "--screenshot") {
      if (auto e = value(out.screenshotFile)) return e;
    } else if (a == "--screenshot-at") {
      if (auto e = value(v)) return e;
      if (!ParseDouble(v, out.screenshotAt))
        return OptionsError{"ovaro: option --screenshot-at needs a number of seconds, got \"" + v + "\""};
      screenshotAtGiven = true;
    } else if (a == "--opened-by-notification") {
      if (auto e = value(out.openedByNotification)) return e;
    } else {
      return OptionsError{"ovaro: unknown option " + a + " (ovaro --help lists them)"};
    }
  }
  if (out.help) return std::nullopt;
  return CheckScreenshotOptions(out, screenshotAtGiven);
}
