#pragma once
// Which SDL renderer the game's window draws with. Header-only and SDL-only, so that the bare yardstick
// program (bench/helpers/bare_window.cpp) makes its renderer by the very same rule.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace render_choice {

// Without a GPU device node the GL driver can only be a software rasteriser; SDL's own software
// renderer then draws the same frame with a fraction of the start-up and memory (no shader compiler).
inline bool HasGpuDevice() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

/// The render driver to ask for, before the window is made: `wanted` when given; else SDL's own choice
/// when SDL_RENDER_DRIVER is set in the environment (empty); else "software" on a machine without a GPU
/// device; else empty (SDL picks an accelerated driver). Sets the hints that go with the choice.
inline std::string PickDriver(const std::string& wanted = {}) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  std::string driver = wanted;
  const char* asked = std::getenv("SDL_RENDER_DRIVER");
  if (driver.empty() && !(asked && *asked) && !HasGpuDevice()) driver = "software";
  // Drawing in software: show the frame with a plain window surface, not through a GL context.
  if (driver == "software") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return driver;
}

/// SDL's index of the render driver called `name`, or -1 (SDL chooses) when it has none of that name.
inline int DriverIndex(const std::string& name) {
  if (name.empty()) return -1;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
  }
  return -1;
}

/// The renderer for `window`: driver `index`, accelerated if it can be, with vsync asked for when `vsync`.
inline SDL_Renderer* CreateRenderer(SDL_Window* window, int index, bool vsync) {
  const Uint32 flags = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, index, flags | SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, index, flags | SDL_RENDERER_SOFTWARE);
  return renderer;
}

}  // namespace render_choice
