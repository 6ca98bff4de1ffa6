#pragma once
// The sound mixer and the picture formats, opened when first needed rather than linked: between them
// they bring some thirty codec libraries that the first frame has no use for. Only engine/sdl/ sources
// include this header (it includes SDL's).
#include <SDL_image.h>
#include <SDL_mixer.h>

#include "engine/core/SharedLibrary.h"

/// The SDL_mixer functions the audio backend calls.
struct MixerApi : SharedLibrary {
  static constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";
  /// Opens `library` and binds every function; ok() false (with error()) when it cannot.
  explicit MixerApi(const std::string& library = kLibrary);

  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_ExpireChannel) ExpireChannel = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_Pause) Pause = nullptr;
  decltype(&Mix_Resume) Resume = nullptr;
};

/// The SDL_image functions that decode downloaded pictures and save screenshots.
struct ImageApi : SharedLibrary {
  static constexpr const char* kLibrary = "libSDL2_image-2.0.so.0";
  explicit ImageApi(const std::string& library = kLibrary);

  decltype(&IMG_Load_RW) Load_RW = nullptr;
  decltype(&IMG_SavePNG) SavePNG = nullptr;
};

/// Each opened on its first call and kept for the run.
const MixerApi& Mixer();
const ImageApi& Image();
