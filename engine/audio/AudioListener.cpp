/*
 * Reads and sets the pause held by the running engine's AudioSystem.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

bool AudioListener::pause() { return AudioSystem::Current().paused(); }

void AudioListener::SetPause(bool paused) { AudioSystem::Current().SetPaused(paused); }
