#pragma once
// PictureDecoder: PNG or JPEG bytes into an RGBA picture through SDL_image, for callers outside
// engine/sdl (downloaded pictures) that must not include SDL themselves.
#include <cstdint>
#include <span>

#include "engine/core/Result.h"
#include "engine/net/DecodedPicture.h"

/// The picture in `bytes`; empty bytes or bytes that are not a picture are an error.
Result<DecodedPicture> DecodePicture(std::span<const std::uint8_t> bytes);
