#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioBackend.h"

namespace {
bool g_paused = false;
}

bool AudioListener::pause() { return g_paused; }

void AudioListener::SetPause(bool paused) {
  g_paused = paused;
  AudioBackend::Current().SetPaused(paused);
}
