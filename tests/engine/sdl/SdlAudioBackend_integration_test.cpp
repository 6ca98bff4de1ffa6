/*
 * Plays generated tones through the SDL audio backend and checks when voices end, loop, pause and
 * stop. The fixture opens a fresh backend for each test, and the tests follow each sound by the
 * voice number that Play returns. Mixing goes on in another thread, so an expected end is polled
 * for with a generous limit, while the effect of Stop is checked straight after the call.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioClip.h"

namespace {

using namespace std::chrono_literals;

// A tone of 0.1 seconds has 2205 samples, and a step of 0.1 radian per sample makes it about 351
// Hz.
std::shared_ptr<AudioClip> Tone(double seconds) {
  std::vector<float> s(static_cast<std::size_t>(22050 * seconds));
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.2f * static_cast<float>(std::sin(static_cast<double>(i) * 0.1));
  return AudioClip::FromSamples("tone", std::move(s), 22050, 1);
}

// Polls until `done` holds or the time runs out; the mixer runs on SDL's audio thread.
template <class F>
bool Within(std::chrono::milliseconds limit, F done) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(5ms);
  }
  // One last look, since the condition may have come true during the final sleep.
  return done();
}

struct AudioDevice : testing::Test {
  std::unique_ptr<SdlAudioBackend> audio;
  void SetUp() override {
    // The dummy device mixes in real time without a sound card, so plays end as they would aloud.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio = SdlAudioBackend::Open();
    // A skip in SetUp also skips the test body, so the tests use audio without a null check.
    if (!audio) GTEST_SKIP() << "no audio device";
  }
};

}  // namespace

TEST_F(AudioDevice, APlayEndsWithItsClipAndStopEndsItAtOnce) {
  auto clip = Tone(0.1);
  AudioVoice v = audio->Play(clip, 0.5f, false);
  ASSERT_NE(v, 0u);
  EXPECT_TRUE(audio->IsPlaying(v));
  EXPECT_TRUE(Within(2000ms, [&] { return !audio->IsPlaying(v); }));

  AudioVoice long1 = audio->Play(Tone(5), 1, false);
  AudioVoice long2 = audio->Play(clip, 1, true);
  audio->Stop(long1);
  EXPECT_FALSE(audio->IsPlaying(long1));
  EXPECT_TRUE(audio->IsPlaying(long2));
  audio->Stop(long2);
  EXPECT_FALSE(audio->IsPlaying(long2));
}

TEST_F(AudioDevice, ALoopGoesOnUntilLoopingIsTurnedOff) {
  auto clip = Tone(0.1);
  AudioVoice v = audio->Play(clip, 1, true);
  // Three and a half clip lengths, so a voice that ended with its clip would be gone by now.
  std::this_thread::sleep_for(350ms);
  EXPECT_TRUE(audio->IsPlaying(v));
  audio->SetLoop(v, false);
  EXPECT_TRUE(Within(2000ms, [&] { return !audio->IsPlaying(v); }));
}

TEST_F(AudioDevice, PausingHoldsEveryVoiceAndNewOnes) {
  // Long enough that a busy machine cannot finish it before the pause starts.
  auto clip = Tone(0.8);
  AudioVoice before = audio->Play(clip, 1, false);
  audio->SetPaused(true);
  AudioVoice during = audio->Play(clip, 1, false);
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(audio->IsPlaying(before));
  EXPECT_TRUE(audio->IsPlaying(during));
  audio->SetPaused(false);
  EXPECT_TRUE(Within(5000ms, [&] { return !audio->IsPlaying(before) && !audio->IsPlaying(during); }));
}

TEST_F(AudioDevice, MoreVoicesThanChannelsStillPlay) {
  auto clip = Tone(2);
  std::vector<AudioVoice> voices;
  // The clip lasts two seconds so that the first voice has not run out by the time the last one is
  // checked.
  for (int i = 0; i < 40; ++i) voices.push_back(audio->Play(clip, 0.1f, false));
  for (auto v : voices) EXPECT_TRUE(audio->IsPlaying(v));
}
