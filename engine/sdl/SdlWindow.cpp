/*
 * Opens the window step by step, undoing the earlier steps when one fails, and then links SDL with
 * the engine. Events go through Handle to the input, the screen size and the background state;
 * drawing gathers world and UI into one DrawList for SdlRenderer. SyncScreenSize writes the shared
 * Screen size that pointer positions and drawing depend on. Attach leaves a plain pointer to the
 * window in two engine systems, which the destructor takes back.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/UiDrawer.h"
#include "engine/render/WorldDrawer.h"
#include "engine/sdl/RenderChoice.h"
#include "engine/sdl/SdlFrameHooks.h"
#include "engine/sdl/SdlInit.h"
#include "engine/sdl/SdlKeys.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/ui/UiSystem.h"

namespace {

// A variable that is set but empty counts as no display.
bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wl && *wl);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const SdlWindowOptions& options) {
  if (!HasDisplay()) {
    Log::Warning("sdl: no display (DISPLAY and WAYLAND_DISPLAY are unset); running without a window");
    return nullptr;
  }
  if (!SdlStart(SDL_INIT_VIDEO, "video")) return nullptr;
  const std::string renderDriver = render_choice::PickDriver(options.renderDriver);
  Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) {
    Log::Warning(std::string("sdl: cannot open a window: ") + SDL_GetError());
    // Pairs with the SdlStart above; once the window object exists, its destructor does this
    // instead.
    SdlStop(SDL_INIT_VIDEO);
    return nullptr;
  }
  // A driver name that is not found is no reason to fail: it is logged and the negative index is
  // passed on.
  const int driver = render_choice::DriverIndex(renderDriver);
  if (!renderDriver.empty() && driver < 0)
    Log::Warning("sdl: no render driver \"" + renderDriver + "\"; letting SDL choose");
  SDL_Renderer* renderer = render_choice::CreateRenderer(window, driver, options.vsync);
  if (!renderer) {
    Log::Warning(std::string("sdl: cannot make a renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SdlStop(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) Log::Info(std::string("sdl: drawing with ") + info.name);
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

// SyncScreenSize asks `renderer_` for the size, so it can run only after the member is made.
SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), sdlRenderer_(renderer), renderer_(std::make_unique<SdlRenderer>(renderer)) {
  SDL_StartTextInput();
  SyncScreenSize();
}

SdlWindow::~SdlWindow() {
  // The engine may have gone or been replaced, so its address is compared before it is used. A
  // system that now points to another window is left alone.
  if (engine_ && Engine::HasCurrent() && &Engine::Current() == engine_) {
    if (auto* pump = engine_->FindSystem<SdlEventPump>(); pump && pump->window == this) pump->window = nullptr;
    if (auto* presenter = engine_->FindSystem<SdlPresenter>(); presenter && presenter->window == this)
      presenter->window = nullptr;
  }
  // The order matters: SdlRenderer destroys textures that belong to the SDL renderer, which in
  // turn draws to the window.
  renderer_.reset();
  SDL_DestroyRenderer(sdlRenderer_);
  SDL_DestroyWindow(window_);
  SdlStop(SDL_INIT_VIDEO);
}

void SdlWindow::Attach(Engine& engine) {
  engine_ = &engine;
  engine.GetSystem<SdlEventPump>().window = this;
  engine.GetSystem<SdlPresenter>().window = this;
}

glm::ivec2 SdlWindow::size() const { return renderer_->outputSize(); }

// SDL reports 0 for an unknown rate; that and anything outside 24 to 500 gives 60.
int SdlWindow::refreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 24 && mode.refresh_rate <= 500)
    return mode.refresh_rate;
  return 60;
}

// An empty surface leaves the last good size in place, so the rest of the engine does not see a
// zero.
void SdlWindow::SyncScreenSize() {
  auto s = size();
  if (s.x > 0 && s.y > 0) {
    Screen::width = s.x;
    Screen::height = s.y;
  }
}

void SdlWindow::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
}

// Tells the engine only about real changes, so losing focus and then being minimised counts once.
// Without a current engine `focused_` stays as it was, and a later event can still report the
// change.
void SdlWindow::SetFocus(bool focused) {
  if (focused == focused_ || !Engine::HasCurrent()) return;
  focused_ = focused;
  Engine::Current().SetApplicationInBackground(!focused);
}

void SdlWindow::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      Application::Quit(0);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          SyncScreenSize();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          SetFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          SetFocus(false);
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // Textures drawn into lose what they held: the kept pictures of the last frame are gone.
      renderer_->RedrawWhole();
      break;
    // SDL counts y down from the top: in a window 800 high, y 100 becomes 700.
    case SDL_MOUSEMOTION:
      // Screen positions have their origin at the bottom-left.
      Input::FeedMouse(static_cast<float>(e.motion.x), static_cast<float>(Screen::height - e.motion.y), mouseDown_);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
      Input::FeedMouse(static_cast<float>(e.button.x), static_cast<float>(Screen::height - e.button.y), mouseDown_);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Held keys are fed once, except backspace, whose repeats pass through so that holding it
      // goes on deleting.
      if (e.key.repeat == 0 || e.key.keysym.sym == SDLK_BACKSPACE) {
        KeyCode key = KeyFromSdl(e.key.keysym.sym);
        if (key != KeyCode::None) Input::FeedKey(key, e.type == SDL_KEYDOWN);
      }
      break;
    case SDL_TEXTINPUT:
      Input::FeedText(e.text.text);
      break;
    default:
      break;
  }
}

// The world goes into the list before the UI, so the UI lies on top. Without a camera the UI is
// still drawn, over a fixed colour.
void SdlWindow::DrawFrame() {
  SyncScreenSize();
  const glm::vec2 screen(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
  Camera* camera = Engine::HasCurrent() ? Camera::main() : nullptr;
  const glm::vec4 clear = camera ? camera->backgroundColor : glm::vec4(0.55f, 0.78f, 0.92f, 1.0f);
  DrawList list;
  if (Engine::HasCurrent()) {
    if (camera) WorldDrawer::Draw(WorldView::FromCamera(*camera, screen), list);
    UiDrawer::Draw(Engine::Current().GetSystem<UiSystem>().CollectDrawList(), screen, list);
  }
  renderer_->DrawFrame(clear, std::move(list));
}

// EndFrame comes last, since it advances the frame number that the textures drawn here were
// stamped with.
void SdlWindow::RenderFrame() {
  DrawFrame();
  renderer_->CopyToWindow();
  SDL_RenderPresent(sdlRenderer_);
  renderer_->EndFrame();
}

// Counts as a full frame: it is also shown and ages the caches. The pixels are read before the
// present because, without a kept picture, they exist only in the window's back buffer.
Result<void> SdlWindow::SaveScreenshot(const std::string& path) {
  DrawFrame();
  auto s = size();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, s.x, s.y, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return Result<void>::Fail(std::string("sdl: cannot make a screenshot surface: ") + SDL_GetError());
  Result<void> result = Result<void>::Ok();
  // The checks run in order and the first failure is the one reported, so the image library is not
  // opened unless the pixels were read.
  if (!renderer_->ReadPixels(surface->pixels, surface->pitch))
    result = Result<void>::Fail(std::string("sdl: cannot read the frame back: ") + SDL_GetError());
  else if (!Image().ok())
    result = Result<void>::Fail("sdl: cannot write " + path + ": " + Image().error());
  else if (Image().SavePNG(surface, path.c_str()) != 0)
    result = Result<void>::Fail("sdl: cannot write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  renderer_->CopyToWindow();
  SDL_RenderPresent(sdlRenderer_);
  renderer_->EndFrame();
  return result;
}
