#pragma once
// Everything the program sets up around the engine: the log file, the preference store, the platform
// stand-ins, and the window (or the headless loop).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"

class Engine;

struct StartError {
  int code;
  std::string message;
};

class PlatformSession {
 public:
  PlatformSession();
  ~PlatformSession();
  /// Opens the data folder's files; a store that cannot be opened is exit code 3.
  std::optional<StartError> Open(const std::string& dataDir, const Options& opt);
  void Attach(Engine& engine);
  /// Saves the window's picture to a path (returns why it failed, or ""); none without a window.
  [[nodiscard]] std::function<std::string(const std::string&)> ScreenshotTaker() const;
  /// Runs frames until quit or --run-for; returns the exit code.
  int RunLoop(Engine& engine, const Options& opt);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
