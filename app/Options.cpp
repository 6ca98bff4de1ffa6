/*
 * Turns the command line into an Options value, reading arguments from left to right. ParseOptions
 * stops at the first bad argument, and whatever it stored before that stays in the output. A
 * repeated option replaces its earlier value, while --set entries add up in the order given.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>

namespace {

bool ParseDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  try {
    std::size_t used = 0;
    // stod stops at the first character it cannot use and accepts inf and nan, so the tests below
    // do the rejecting: 2.5 passes, while 5s, inf and -1 fail. Text it cannot read or hold throws,
    // which becomes false.
    out = std::stod(s, &used);
    return used == s.size() && std::isfinite(out) && out >= 0;
  } catch (...) {
    return false;
  }
}

bool ParseUnsigned(const std::string& s, unsigned& out) {
  // For an unsigned target from_chars takes no sign or leading space and reports overflow in ec,
  // so -1, +5 and 7x fail.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

}  // namespace

std::string UsageText() {
  return "usage: ovaro [--headless] [--data-dir DIR] [--settings FILE] [--set key=value]...\n"
         "             [--run-for SECONDS] [--seed N] [--script FILE]\n"
         "             [--screenshot FILE --screenshot-at SECONDS]\n"
         "             [--opened-by-notification CHANNEL]\n";
}

std::optional<OptionsError> ParseOptions(const std::vector<std::string>& args, Options& out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& dst) -> std::optional<OptionsError> {
      if (i + 1 >= args.size()) return OptionsError{"ovaro: option " + a + " needs a value"};
      // The next argument is taken whatever it looks like: --data-dir --headless names a folder
      // called --headless.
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
      // An empty value (key=) is accepted, an empty key (=5) is not. The find test comes first, so
      // front() is never called on an empty string.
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
    } else if (a == "--opened-by-notification") {
      if (auto e = value(out.openedByNotification)) return e;
    } else {
      return OptionsError{"ovaro: unknown option " + a};
    }
  }
  return std::nullopt;
}
