/*
 * Reads and writes either the desktop's clipboard or an in-process string, chosen on each call by
 * whether SDL video is running, so text set before a window opens is not carried over.
 */
#include "engine/sdl/Clipboard.h"

#include <SDL.h>

#include <mutex>

#include "engine/core/Log.h"

namespace {

// Without a desktop the clipboard is the program's, as the desktop's is the whole session's.
std::mutex& LocalMutex() {
  static std::mutex m;
  return m;
}

std::string& Local() {
  static std::string text;
  return text;
}

bool HasDesktop() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string Clipboard::Get() {
  if (HasDesktop()) {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL allocated this string, so it is copied first and then released with SDL_free.
    SDL_free(text);
    return out;
  }
  std::lock_guard lock(LocalMutex());
  return Local();
}

void Clipboard::Set(const std::string& text) {
  if (HasDesktop()) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning(std::string("sdl: cannot set the clipboard: ") + SDL_GetError());
    return;
  }
  std::lock_guard lock(LocalMutex());
  Local() = text;
}
