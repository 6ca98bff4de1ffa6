/*
 * Holds one backend, replacing a null one with a silent one so that backend() has something to
 * return.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/SilentAudioBackend.h"

AudioSystem& AudioSystem::Current() { return Engine::Current().GetSystem<AudioSystem>(); }

AudioSystem::AudioSystem() : backend_(std::make_unique<SilentAudioBackend>()) {}

void AudioSystem::Install(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
  // The pause outlives the backend, so one installed during a pause starts out held.
  backend_->SetPaused(paused_);
}

void AudioSystem::SetPaused(bool paused) {
  paused_ = paused;
  backend_->SetPaused(paused);
}
