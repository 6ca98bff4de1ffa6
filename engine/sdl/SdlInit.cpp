#include "engine/sdl/SdlInit.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

// Under LeakSanitizer (the test build): libdbus, which SDL connects through as it starts, keeps a
// read buffer for the life of the process that nothing can free. Not ours to fix, so not reported.
// Kept beside SdlStart so every program that starts SDL links it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

bool SdlStart(std::uint32_t flags, const char* what) {
  if (SDL_InitSubSystem(flags) == 0) return true;
  Log::Warning(std::string("sdl: no ") + what + ": " + SDL_GetError());
  return false;
}

void SdlStop(std::uint32_t flags) { SDL_QuitSubSystem(flags); }
