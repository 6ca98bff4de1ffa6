/*
 * Maps a number to an audio source and skips a source that is not set. Only the ball sound passes
 * a gate: isBallPlay closes it, and the delayBallPlay coroutine opens it again.
 */
#include "game/shell/SoundManager.h"

namespace {
void PlayFromStart(const Ref<AudioSource>& source) {
  if (source) source->Play();
}
}  // namespace

void SoundManager::Awake() {
  // The first manager to wake takes the slot; a later one does not replace it while it is held.
  if (!Instance) Instance = this;
}

void SoundManager::playSound(int SoundNo) {
  switch (SoundNo) {
    case 0: PlayFromStart(pinSound); break;
    case 1:
      if (isBallPlay) return;
      // Closed before anything else, so a second ball in the same frame returns above. Calls at 0
      // and 10 ms of game time give one sound.
      isBallPlay = true;
      StartCoroutine(delayBallPlay());
      PlayFromStart(ballSound);
      break;
    case 2: PlayFromStart(destroyBallSound); break;
    case 3: PlayFromStart(bombSound); break;
    case 4: PlayFromStart(winPsSound); break;
    case 5: PlayFromStart(coinCollectSound); break;
    case 6: PlayFromStart(coinGenerateSound); break;
    case 7: PlayFromStart(bubbleGenerateSound); break;
    case 8: PlayFromStart(bubbleBlastSound); break;
    default: break;
  }
}

Task SoundManager::delayBallPlay() {
  co_await Wait(0.025);  // game time: it stands still with the rest of the level
  isBallPlay = false;
}
