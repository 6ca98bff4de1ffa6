#include "scenes/game/GameSounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

/// A tone sliding from f0 to f1 Hz with an exponential decay; `noise` mixes in white noise.
void AddTone(std::vector<float>& out, int rate, double start, double seconds, double f0, double f1, double decay,
             double gain, double noise = 0.0, unsigned seed = 7) {
  std::minstd_rand rng(seed);
  std::uniform_real_distribution<float> white(-1.0f, 1.0f);
  const int first = static_cast<int>(start * rate);
  const int count = static_cast<int>(seconds * rate);
  if (static_cast<int>(out.size()) < first + count) out.resize(first + count, 0.0f);
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double f = f0 + (f1 - f0) * (t / seconds);
    phase += kTau * f / rate;
    const double attack = std::min(1.0, t / 0.004);
    const double env = attack * std::exp(-decay * t);
    const double s = (1.0 - noise) * std::sin(phase) + noise * white(rng);
    out[first + i] += static_cast<float>(gain * env * s);
  }
}

}  // namespace

std::vector<float> SynthesizeGameSound(int number, int rate) {
  std::vector<float> s;
  switch (number) {
    case 0: AddTone(s, rate, 0, 0.09, 1400, 700, 45, 0.6, 0.25); break;                // pin click
    case 1: AddTone(s, rate, 0, 0.06, 2200, 1800, 60, 0.45); break;                    // ball tick
    case 2: AddTone(s, rate, 0, 0.14, 500, 120, 30, 0.6, 0.35); break;                 // pop
    case 3: AddTone(s, rate, 0, 0.7, 120, 40, 6, 0.9, 0.85, 11); break;                // explosion
    case 4:                                                                            // win jingle
      AddTone(s, rate, 0.00, 0.25, 523, 523, 8, 0.45);
      AddTone(s, rate, 0.15, 0.25, 659, 659, 8, 0.45);
      AddTone(s, rate, 0.30, 0.25, 784, 784, 8, 0.45);
      AddTone(s, rate, 0.45, 0.50, 1047, 1047, 5, 0.5);
      break;
    case 5:                                                                            // coin
      AddTone(s, rate, 0, 0.08, 988, 988, 20, 0.4);
      AddTone(s, rate, 0.07, 0.25, 1319, 1319, 12, 0.45);
      break;
    case 6:                                                                            // coin burst
      for (int i = 0; i < 5; ++i) AddTone(s, rate, 0.05 * i, 0.15, 1200 + 120 * i, 1500 + 120 * i, 18, 0.3);
      break;
    case 7: AddTone(s, rate, 0, 0.25, 300, 900, 10, 0.45); break;                      // bubble
    case 8: AddTone(s, rate, 0, 0.12, 900, 300, 35, 0.5, 0.3, 3); break;               // bubble pop
    default: return {};
  }
  for (float& x : s) x = std::clamp(x, -1.0f, 1.0f);
  return s;
}

namespace {
// The clips its engine's loads of the game scene share: a clip is never changed once made, and
// synthesising all nine took most of a retry. The engine's own, so a next engine in one process starts
// with none made, as a run does.
class GameSoundBank final : public EngineSystem {
 public:
  std::shared_ptr<AudioClip> made[kGameSoundCount];
};
}  // namespace

std::shared_ptr<AudioClip> MakeGameSoundClip(int number) {
  if (number < 0 || number >= kGameSoundCount)
    return AudioClip::FromSamples("sound_" + std::to_string(number), {}, kGameSoundRate, 1);
  // Each is synthesised at its first play: a headless run to the game scene plays none, and a level
  // plays only some.
  auto& clip = Engine::Current().GetSystem<GameSoundBank>().made[number];
  if (!clip)
    clip = AudioClip::Deferred("sound_" + std::to_string(number), [number] { return SynthesizeGameSound(number); },
                               kGameSoundRate, 1);
  return clip;
}
