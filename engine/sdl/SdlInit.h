#pragma once
// Starting and stopping SDL subsystems, shared by the window and the audio device.
#include <cstdint>

/// Starts the SDL subsystems in `flags` (SDL_INIT_VIDEO, SDL_INIT_AUDIO); false with SDL's reason
/// logged as "sdl: no <what>: ..." when they cannot start.
bool SdlStart(std::uint32_t flags, const char* what);
void SdlStop(std::uint32_t flags);
