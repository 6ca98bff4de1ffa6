#pragma once
// Clipboard: the desktop's clipboard while a window is open; without one (headless runs, tests) an
// in-memory clipboard that keeps the last text set.
#include <string>

class Clipboard {
 public:
  /// The clipboard's text ("" when it holds none).
  static std::string Get();
  static void Set(const std::string& text);
};
