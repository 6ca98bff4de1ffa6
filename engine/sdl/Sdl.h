#pragma once
// engine/sdl: the only folder that includes SDL — the desktop window with its event pump and frame
// drawing (SdlWindow, SdlRenderer), the SDL_mixer audio backend, the clipboard and picture decoding.
#include "engine/sdl/Clipboard.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlWindow.h"
