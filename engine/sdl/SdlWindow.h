#pragma once
// SdlWindow: the game's desktop window. Opens a resizable SDL2 window, pumps its events into the
// engine (quit, pointer, keys, text, resize, focus) at the start of each frame and draws the world
// through the main camera with the UI on top after LateUpdate. A headless run never makes one.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Result.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/SdlRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

struct SdlWindowOptions {
  int width = 450;   ///< pixels
  int height = 800;  ///< pixels
  std::string title = "Ovaro";
  bool vsync = true;
  /// Kept off screen (tests that only read pixels back).
  bool hidden = false;
  /// An SDL render driver name ("software", "opengl"); empty lets SDL choose.
  std::string renderDriver;
};

class SdlWindow {
 public:
  /// Opens the window, or returns nullptr with the reason logged ("sdl: ...") when there is no
  /// display or SDL cannot make one.
  static std::unique_ptr<SdlWindow> Open(const SdlWindowOptions& options = {});
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  /// Hooks the window into `engine`'s frame: events in EarlyFrame, drawing in Render. Undone when
  /// the window is destroyed.
  void Attach(Engine& engine);

  /// Handles the events waiting in SDL's queue.
  void PumpEvents();
  /// Draws the current state of the world and the UI, shows it and forgets unused cached textures.
  void RenderFrame();
  /// Draws the current frame and writes it to a PNG file.
  Result<void> SaveScreenshot(const std::string& path);

  /// Draws the next frame whole, not from the pictures kept of the last one.
  void RedrawWhole() { renderer_->RedrawWhole(); }
  /// Drawing surface size in pixels.
  [[nodiscard]] glm::ivec2 size() const;
  /// The refresh rate of the display the window is on, frames per second; 60 when the display does not say.
  [[nodiscard]] int refreshRate() const;
  [[nodiscard]] SDL_Window* sdlWindow() const noexcept { return window_; }

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer);
  void DrawFrame();
  void Handle(const SDL_Event& e);
  void SetFocus(bool focused);
  void SyncScreenSize();

  SDL_Window* window_;
  SDL_Renderer* sdlRenderer_;
  std::unique_ptr<SdlRenderer> renderer_;
  Engine* engine_ = nullptr;
  bool focused_ = true;
  bool mouseDown_ = false;
};
