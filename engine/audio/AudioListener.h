#pragma once
// AudioListener: pausing and resuming all of the game's audio at once (an audio ad plays over it).
// The pause is the running engine's (its AudioSystem holds it).
class AudioListener {
 public:
  [[nodiscard]] static bool pause();
  static void SetPause(bool paused);
};
