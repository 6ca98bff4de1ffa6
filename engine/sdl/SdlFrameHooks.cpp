/*
 * Passes the engine's frame calls on to the window, if one is set.
 */
#include "engine/sdl/SdlFrameHooks.h"

#include "engine/sdl/SdlWindow.h"

void SdlEventPump::EarlyFrame() {
  if (window) window->PumpEvents();
}

void SdlPresenter::Render() {
  if (window) window->RenderFrame();
}
