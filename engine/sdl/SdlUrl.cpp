/*
 * Turns a nonzero return from SDL_OpenURL into a failed Result with SDL's reason.
 */
#include "engine/sdl/SdlUrl.h"

#include <SDL.h>

Result<void> OpenUrlOnDesktop(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) return Result<void>::Fail(std::string("sdl: cannot open the address: ") + SDL_GetError());
  return Result<void>::Ok();
}
