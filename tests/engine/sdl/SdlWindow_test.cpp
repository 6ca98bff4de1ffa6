/*
 * Checks how the window and the clipboard behave without a display: opening gives null and a
 * logged warning, and clipboard text is kept in memory.
 */
#include "engine/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/sdl/Clipboard.h"

namespace {

// Unsets an environment variable for the scope, putting it back after.
struct UnsetEnv {
  std::string name;
  std::optional<std::string> old;
  explicit UnsetEnv(std::string n) : name(std::move(n)) {
    // Copied before unsetenv, which may make getenv's pointer invalid. A variable that was not set
    // leaves `old` empty and stays unset afterwards.
    if (const char* v = std::getenv(name.c_str())) old = v;
    unsetenv(name.c_str());
  }
  ~UnsetEnv() {
    if (old) setenv(name.c_str(), old->c_str(), 1);
  }
};

}  // namespace

TEST(SdlWindow, WithoutADisplayOpensNothingAndSaysWhy) {
  UnsetEnv display("DISPLAY"), wayland("WAYLAND_DISPLAY");
  ScopedLogRecorder log;
  EXPECT_EQ(SdlWindow::Open(), nullptr);
  EXPECT_TRUE(log->Contains("sdl: no display", LogLevel::Warning));
}

TEST(Clipboard, WithoutAWindowKeepsTheLastTextInMemory) {
  EXPECT_EQ(Clipboard::Get(), "");
  Clipboard::Set("3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy");
  EXPECT_EQ(Clipboard::Get(), "3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy");
  Clipboard::Set("");
  EXPECT_EQ(Clipboard::Get(), "");
}
