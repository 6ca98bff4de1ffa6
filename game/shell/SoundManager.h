#pragma once
// SoundManager: plays the game's sound effects by number (0 pin to 8 bubble blast). The ball sound
// plays at most once per 25 ms, however many balls reach the cup together.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SoundManager : public Behaviour {
 public:
  static inline Ref<SoundManager> Instance;

  Ref<AudioSource> pinSound, ballSound, destroyBallSound, bombSound, winPsSound, coinCollectSound,
      coinGenerateSound, bubbleGenerateSound, bubbleBlastSound;
  bool isBallPlay = false;  ///< the ball sound started less than 25 ms ago

  void Awake() override;
  /// Plays sound `SoundNo`; any number outside 0..8 plays nothing.
  void playSound(int SoundNo);
  Task delayBallPlay();
};
