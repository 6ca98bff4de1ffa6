/*
 * Hands text straight to the engine's clipboard and back, storing nothing itself.
 */
#include "platform/clipboard/SystemClipboard.h"

#include "engine/sdl/Clipboard.h"

void SystemClipboard::SetText(const std::string& text) { Clipboard::Set(text); }
std::string SystemClipboard::GetText() { return Clipboard::Get(); }
