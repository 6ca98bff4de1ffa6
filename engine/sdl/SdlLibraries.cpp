/*
 * Fills tables of SDL_mixer and SDL_image functions, bound by name from a shared library; callers
 * check ok() before calling through them.
 */
#include "engine/sdl/SdlLibraries.h"

MixerApi::MixerApi(const std::string& library) : SharedLibrary(library) {
  Bind(OpenAudio, "Mix_OpenAudio");
  Bind(CloseAudio, "Mix_CloseAudio");
  Bind(QuerySpec, "Mix_QuerySpec");
  Bind(AllocateChannels, "Mix_AllocateChannels");
  Bind(QuickLoad_RAW, "Mix_QuickLoad_RAW");
  Bind(FreeChunk, "Mix_FreeChunk");
  Bind(PlayChannel, "Mix_PlayChannel");
  Bind(HaltChannel, "Mix_HaltChannel");
  Bind(ExpireChannel, "Mix_ExpireChannel");
  Bind(Volume, "Mix_Volume");
  Bind(Playing, "Mix_Playing");
  Bind(Pause, "Mix_Pause");
  Bind(Resume, "Mix_Resume");
}

ImageApi::ImageApi(const std::string& library) : SharedLibrary(library) {
  Bind(Load_RW, "IMG_Load_RW");
  Bind(SavePNG, "IMG_SavePNG");
}

// Built on the first call and kept for the rest of the run, so the reference that SdlAudioBackend
// holds stays valid.
const MixerApi& Mixer() {
  static const MixerApi api;
  return api;
}

const ImageApi& Image() {
  static const ImageApi api;
  return api;
}
