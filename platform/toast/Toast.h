#pragma once
// Toast: a short message over the screen, in a success (green) or error (red) style, for a number of
// seconds of real time. A new toast takes the place of the one showing. Every toast is also written to
// the log, and the recent ones are kept for tests.
#include <string>
#include <vector>

class Toast {
 public:
  enum class Style { Success, Error };
  struct Shown {
    std::string text;
    Style style;
    float seconds;
  };

  /// Shows `text` for `seconds` of real time (2 s unless given).
  static void Show(const std::string& text, Style style, float seconds = 2.0f);
  static void Success(const std::string& text, float seconds = 2.0f) { Show(text, Style::Success, seconds); }
  static void Error(const std::string& text, float seconds = 2.0f) { Show(text, Style::Error, seconds); }

  /// The recent toasts, oldest first.
  static const std::vector<Shown>& Recorded();
  static void ClearRecorded();
};
