/*
 * Forwards both static calls to the running engine's AudioSystem, which owns the backend.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/AudioSystem.h"

AudioBackend& AudioBackend::Current() { return AudioSystem::Current().backend(); }

void AudioBackend::Install(std::unique_ptr<AudioBackend> backend) { AudioSystem::Current().Install(std::move(backend)); }
