#pragma once
// The game's sound effects, synthesised when each first plays: short mono clips in -1..1, numbered as SoundManager
// plays them (0 pin click, 1 ball tick, 2 pop, 3 explosion, 4 win jingle, 5 coin, 6 coin burst,
// 7 bubble, 8 bubble pop).
#include <memory>
#include <vector>

class AudioClip;

inline constexpr int kGameSoundCount = 9;
inline constexpr int kGameSoundRate = 22050;

/// The samples of sound `number` (0..8); empty for any other number.
std::vector<float> SynthesizeGameSound(int number, int sampleRate = kGameSoundRate);
/// The clip of sound `number`, made the first time the current engine asks for it and the same object
/// afterwards; its samples are synthesised when it first plays.
std::shared_ptr<AudioClip> MakeGameSoundClip(int number);
