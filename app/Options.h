#pragma once
// Command-line options of the game program.
#include <optional>
#include <string>
#include <vector>

struct Options {
  bool headless = false;
  std::string dataDir;              // empty: $XDG_DATA_HOME/ovaro (or ~/.local/share/ovaro)
  std::string settingsFile;         // empty: settings.json at the repository root
  std::vector<std::string> sets;    // "key=value", applied last
  std::optional<double> runFor;     // seconds
  std::optional<unsigned> seed;
  std::string scriptFile;
  std::string screenshotFile;
  double screenshotAt = 1.0;
  std::string openedByNotification;  // channel id of the tapped notification that starts the game
  bool help = false;
};

struct OptionsError {
  std::string message;  // one line, names the option
};

/// Parses argv; on a bad option returns the error (the program prints it and exits with code 2).
std::optional<OptionsError> ParseOptions(const std::vector<std::string>& args, Options& out);
std::string UsageText();
