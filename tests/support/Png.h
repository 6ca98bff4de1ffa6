#pragma once
// Png: a saved screenshot read back as RGBA pixels (origin top-left), and a colour test with a tolerance;
// ShootWindow saves a window's frame where the screenshot tests keep theirs.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/sdl/SdlWindow.h"

struct Png {
  SDL_Surface* s = nullptr;
  explicit Png(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (raw) {
      s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Png() { SDL_FreeSurface(s); }
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  SDL_Color At(int x, int y) const {
    auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
};

inline bool Near(SDL_Color c, int r, int g, int b, int tol = 24) {
  return std::abs(c.r - r) <= tol && std::abs(c.g - g) <= tol && std::abs(c.b - b) <= tol;
}

/// Saves the window's last frame as build/screenshots/`name` and returns the file's path.
inline std::string ShootWindow(SdlWindow& window, const std::string& name) {
  auto dir = std::filesystem::path(OVARO_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(dir);
  auto path = (dir / name).string();
  auto saved = window.SaveScreenshot(path);
  EXPECT_TRUE(saved.ok()) << saved.error();
  return path;
}
