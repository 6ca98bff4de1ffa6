#pragma once
// SdlUrl: hands an address to the desktop, which opens it in the user's browser (SDL_OpenURL). The
// caller decides which addresses may be opened.
#include <string>

#include "engine/core/Result.h"

/// Asks the desktop to open `url`; returns without waiting for the browser. Fails with SDL's reason.
Result<void> OpenUrlOnDesktop(const std::string& url);
