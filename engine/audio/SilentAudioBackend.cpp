/*
 * Simulates playback by timekeeping alone: a voice that does not loop counts as playing until its
 * clock has moved on by the clip's length. Pausable voices share a clock that stops during a
 * pause, and the others follow real time.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

double SilentAudioBackend::Clock() const {
  // Audio time stands still while paused.
  double now = paused_ ? pausedAt_ : Time::realtimeSinceStartup;
  // Paused at 10 s and resumed at 14 s, the clock reads 10 throughout the pause, and 11 at 15 s.
  return now - pausedTotal_;
}

double SilentAudioBackend::ClockOf(const Voice& v) const {
  return v.ignoresPause ? Time::realtimeSinceStartup : Clock();
}

void SilentAudioBackend::SetIgnoresPause(AudioVoice voice, bool ignores) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.ignoresPause == ignores) return;
  Voice& v = it->second;
  const double played = ClockOf(v) - v.started;
  v.ignoresPause = ignores;
  // Moves the start onto the new clock so the time played is kept: 2 s played at real time 15
  // gives a start of 13.
  v.started = ClockOf(v) - played;
}

AudioVoice SilentAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (!clip) return 0;
  played_.push_back({clip->name, volume, loop});
  // Asking for the length makes a deferred clip's samples here.
  voices_[++next_] = {clip->length(), Clock(), loop, volume};
  return next_;
}

void SilentAudioBackend::Stop(AudioVoice voice) { voices_.erase(voice); }

void SilentAudioBackend::SetVolume(AudioVoice voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void SilentAudioBackend::SetLoop(AudioVoice voice, bool loop) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

bool SilentAudioBackend::IsPlaying(AudioVoice voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  return it->second.loop || ClockOf(it->second) - it->second.started < it->second.length;
}

void SilentAudioBackend::SetPaused(bool paused) {
  // A repeated pause would move pausedAt_ forward, and a repeated resume would add the same gap
  // twice.
  if (paused == paused_) return;
  if (paused)
    pausedAt_ = Time::realtimeSinceStartup;
  else
    pausedTotal_ += Time::realtimeSinceStartup - pausedAt_;
  paused_ = paused;
}

int SilentAudioBackend::playingCount() const {
  int n = 0;
  for (auto& [id, v] : voices_)
    if (IsPlaying(id)) ++n;
  return n;
}

float SilentAudioBackend::volumeOf(AudioVoice voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.volume;
}
