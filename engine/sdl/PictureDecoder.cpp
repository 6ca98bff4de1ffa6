/*
 * Decodes picture bytes held in memory into tightly packed RGBA rows: SDL_image loads a surface,
 * SDL converts it to one pixel format, and the rows are copied out. Each step that fails returns
 * an error.
 */
#include "engine/sdl/PictureDecoder.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/sdl/SdlLibraries.h"

Result<DecodedPicture> DecodePicture(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return Result<DecodedPicture>::Fail("net: empty picture");
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return Result<DecodedPicture>::Fail(std::string("net: ") + SDL_GetError());
  const ImageApi& image = Image();
  if (!image.ok()) {
    SDL_RWclose(rw);
    return Result<DecodedPicture>::Fail("net: cannot decode pictures: " + image.error());
  }
  // The 1 hands rw over to the loader, which closes it even on failure; only the return above has
  // to close it itself.
  SDL_Surface* loaded = image.Load_RW(rw, 1);
  if (!loaded) return Result<DecodedPicture>::Fail(std::string("net: not a picture: ") + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return Result<DecodedPicture>::Fail(std::string("net: picture conversion failed: ") + SDL_GetError());

  DecodedPicture t;
  t.width = rgba->w;
  t.height = rgba->h;
  t.rgba.resize(static_cast<std::size_t>(t.width) * t.height * 4);
  SDL_LockSurface(rgba);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  const std::size_t row = static_cast<std::size_t>(t.width) * 4;
  // Copied row by row because pitch may be larger than the pixels need: a row 3 pixels wide holds
  // 12 bytes, whatever its pitch.
  for (int y = 0; y < t.height; ++y) std::memcpy(t.rgba.data() + y * row, src + y * rgba->pitch, row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return Result<DecodedPicture>::Ok(std::move(t));
}
