#pragma once
// SystemClipboard: puts a text where the player can paste it: the desktop's clipboard while a window
// is open, an in-memory one in headless runs.
#include <string>

class SystemClipboard {
 public:
  static void SetText(const std::string& text);
  [[nodiscard]] static std::string GetText();
};
