#pragma once
// SDL key symbols to the engine's key codes.
#include <SDL_keycode.h>

#include "engine/input/KeyCode.h"

/// KeyCode::None for keys the game does not read.
KeyCode KeyFromSdl(SDL_Keycode key);
