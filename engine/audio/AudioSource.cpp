/*
 * Turns the source's settings into calls on the current backend. The clip started by Play is
 * tracked in voice_ and the overlapping plays in oneShots_, each with its own scale, so that a
 * later volume or mute change reaches them all. Disabling or detaching the source stops both
 * kinds.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

float AudioSource::EffectiveVolume(float scale) const { return mute_ ? 0.0f : volume_ * scale; }

void AudioSource::SetVolume(float v) {
  volume_ = v < 0 ? 0 : v > 1 ? 1 : v;
  auto& backend = AudioBackend::Current();
  if (voice_) backend.SetVolume(voice_, EffectiveVolume());
  for (auto& s : oneShots_) backend.SetVolume(s.voice, EffectiveVolume(s.scale));
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  // Sends the unchanged volume again so sounding voices pick up the mute; unmuting therefore
  // restores the old level.
  SetVolume(volume_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (voice_) AudioBackend::Current().SetLoop(voice_, loop);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("audio: can not play a disabled audio source on " + gameObject()->name);
    return;
  }
  // Comes before the clip check, so Play with no clip still ends the previous sound.
  Stop();
  if (!clip) return;
  voice_ = AudioBackend::Current().Play(clip, EffectiveVolume(), loop_);
  if (ignoreListenerPause) AudioBackend::Current().SetIgnoresPause(voice_, true);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) return;
  if (!isActiveAndEnabled()) {
    Log::Warning("audio: can not play a disabled audio source on " + gameObject()->name);
    return;
  }
  auto& backend = AudioBackend::Current();
  // Ended one-shots are cleared out on the next call, which keeps the list from growing with each
  // play.
  std::erase_if(oneShots_, [&](const OneShot& s) { return !backend.IsPlaying(s.voice); });
  oneShots_.push_back({backend.Play(oneShot, EffectiveVolume(volumeScale), false), volumeScale});
}

void AudioSource::Stop() {
  if (voice_) AudioBackend::Current().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && AudioBackend::Current().IsPlaying(voice_); }

void AudioSource::StopAll() {
  Stop();
  for (auto& s : oneShots_) AudioBackend::Current().Stop(s.voice);
  oneShots_.clear();
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { StopAll(); }

void AudioSource::OnDetaching() { StopAll(); }
