#include "engine/sdl/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

FontCache::FontCache() {
  // The font library counts its starts: each cache starts it and quits it once, so a second window's
  // cache going does not close the library under the first's fonts.
  if (TTF_Init() == 0)
    ttfReady_ = true;
  else
    Log::Error(std::string("sdl: cannot start the font library: ") + TTF_GetError());
}

FontCache::~FontCache() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
}

TTF_Font* FontCache::Get(int pixelSize, bool bold) {
  if (!ttfReady_) return nullptr;
  pixelSize = std::clamp(pixelSize, 4, 400);
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const char* path = bold ? kBoldPath : kRegularPath;
  TTF_Font* font = TTF_OpenFont(path, pixelSize);
  if (font) {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  } else if (!warned_[bold ? 1 : 0]) {
    warned_[bold ? 1 : 0] = true;
    Log::Error(std::string("sdl: cannot open font ") + path + ": " + TTF_GetError());
  }
  fonts_[key] = font;
  return font;
}
