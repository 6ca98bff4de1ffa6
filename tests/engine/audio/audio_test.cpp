/*
 * Plays sounds on a silent backend while the engine is stepped by fixed times, so that what is
 * heard is judged from elapsed time, the backend's voice count and its list of plays. The fixture
 * gives its tests an engine, a backend installed into it and one source holding a half-second
 * clip. The later tests run two engines in turn to show that neither a pause nor a backend carries
 * over, and build a WAV file byte by byte to check how it is decoded and when it is refused.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"

namespace {
struct AudioTest : ::testing::Test {
  AudioTest() {
    auto b = std::make_unique<SilentAudioBackend>();
    // Taken before the move below, which leaves b empty; the tests read voices and plays through
    // it.
    backend = b.get();
    AudioBackend::Install(std::move(b));
    source = GameObject::Create("sound")->AddComponent<AudioSource>();
    source->clip = AudioClip::FromSamples("pin", std::vector<float>(22050, 0.1f));  // 0.5 s
  }
  // Declared first, so it exists by the time the constructor body installs the backend and creates
  // the source.
  Engine engine;
  SilentAudioBackend* backend;
  AudioSource* source;
};
}  // namespace

TEST_F(AudioTest, PlayEndsWithTheClipAndPauseAllHoldsEverything) {
  source->Play();
  source->PlayOneShot(source->clip, 0.5f);
  engine.RunFor(0.25);
  AudioListener::SetPause(true);
  EXPECT_TRUE(backend->paused());
  engine.RunFor(2.0);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(backend->playingCount(), 2);
  AudioListener::SetPause(false);
  // Only unpaused time counts: 0.25 + 0.2 = 0.45 s is short of the 0.5 s clip, and the next 0.1 s
  // passes its end.
  engine.RunFor(0.2);
  EXPECT_TRUE(source->isPlaying());
  engine.RunFor(0.1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(backend->playingCount(), 0);
  // The list of plays outlasts the voices; entry 1 is the one-shot, which was started second.
  ASSERT_EQ(backend->played().size(), 2u);
  EXPECT_FLOAT_EQ(backend->played()[1].volume, 0.5f);
}

// A deferred clip costs nothing until its first play makes it, once; it then plays for its length.
TEST_F(AudioTest, ADeferredClipIsMadeAtItsFirstPlayOnly) {
  int makes = 0;
  source->clip = AudioClip::Deferred("tick", [&] {
    ++makes;
    return std::vector<float>(11025, 0.2f);  // 0.25 s
  });
  EXPECT_FALSE(source->clip->made());
  EXPECT_EQ(makes, 0);
  source->Play();
  EXPECT_EQ(makes, 1);
  EXPECT_TRUE(source->clip->made());
  engine.RunFor(0.2);
  EXPECT_TRUE(source->isPlaying());
  engine.RunFor(0.1);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_EQ(makes, 1);
  EXPECT_EQ(source->clip->Samples(), std::vector<float>(11025, 0.2f));
}

TEST_F(AudioTest, ASourceThatIgnoresTheListenerPausePlaysOnThroughIt) {
  auto* ad = GameObject::Create("ad")->AddComponent<AudioSource>();
  ad->clip = source->clip;
  ad->ignoreListenerPause = true;
  source->Play();
  ad->Play();
  engine.RunFor(0.25);
  AudioListener::SetPause(true);
  // The ad reaches 0.25 + 0.35 = 0.6 s and ends, while the other source is held at 0.25 s.
  engine.RunFor(0.35);
  EXPECT_FALSE(ad->isPlaying());
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, PlayRestartsStopEndsAndHidingTheObjectSilencesIt) {
  source->SetLoop(true);
  source->Play();
  source->Play();  // from the start again: still one voice
  // Six clip lengths, so only the loop can keep it playing.
  engine.RunFor(3.0);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(backend->playingCount(), 1);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  source->PlayOneShot(source->clip);
  source->gameObject()->SetActive(false);
  EXPECT_EQ(backend->playingCount(), 0);
  // Set up before the play so that it catches the warning; a play on a hidden object starts no
  // voice.
  ScopedLogRecorder log;
  source->Play();
  EXPECT_TRUE(log->Contains("audio:", LogLevel::Warning));
  EXPECT_EQ(backend->playingCount(), 0);
}

namespace {
// Counts the plays it hears, wherever it was left.
class CountingBackend : public SilentAudioBackend {
 public:
  // The count lives in the test, so it can still be read once the engine that held the backend is
  // gone.
  explicit CountingBackend(int& plays) : plays_(plays) {}
  AudioVoice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override {
    ++plays_;
    return SilentAudioBackend::Play(clip, volume, loop);
  }

 private:
  int& plays_;
};
}  // namespace

// The sound is each engine's own: a pause an engine ended with, or a backend installed into it, never
// holds or plays the next engine's sounds, which start on a silent backend of their own, unpaused.
TEST(AudioSystem, WhatAnEngineLeftNeverReachesTheNextOne) {
  int earlierPlays = 0;
  const struct {
    const char* what;
    std::function<void()> leave;
  } cases[] = {
      {"a pause left on", [] { AudioListener::SetPause(true); }},
      {"a backend installed", [&] { AudioBackend::Install(std::make_unique<CountingBackend>(earlierPlays)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      Engine earlier;
      c.leave();
    }
    earlierPlays = 0;
    Engine next;
    EXPECT_FALSE(AudioListener::pause());
    // A CountingBackend would pass this cast too, so the zero count at the end is what rules it
    // out.
    auto* backend = dynamic_cast<SilentAudioBackend*>(&AudioBackend::Current());
    ASSERT_NE(backend, nullptr);
    auto* source = GameObject::Create("sound")->AddComponent<AudioSource>();
    source->clip = AudioClip::FromSamples("pin", std::vector<float>(22050, 0.1f));  // 0.5 s
    source->Play();
    next.RunFor(0.6);
    EXPECT_FALSE(backend->paused());
    EXPECT_FALSE(source->isPlaying()) << "held by a pause the engine never set";
    EXPECT_EQ(earlierPlays, 0);
  }
}

TEST(AudioClipWav, ReadsPcm16AndRejectsWhatIsNotWav) {
  // Low byte first: -32768 comes in masked as 0x8000 and is stored as 00 80.
  auto le16 = [](std::vector<std::uint8_t>& v, int x) {
    v.push_back(x & 0xFF);
    v.push_back((x >> 8) & 0xFF);
  };
  auto le32 = [&](std::vector<std::uint8_t>& v, std::uint32_t x) {
    le16(v, x & 0xFFFF);
    le16(v, x >> 16);
  };
  std::vector<std::uint8_t> w{'R', 'I', 'F', 'F'};
  // The RIFF size leaves out the 8 bytes up to its own end: 36 more of header and 8 of data.
  le32(w, 36 + 8);
  for (char c : std::string("WAVEfmt ")) w.push_back(c);
  le32(w, 16);
  le16(w, 1);      // PCM
  le16(w, 2);      // stereo
  le32(w, 22050);  // rate
  le32(w, 22050 * 4);
  le16(w, 4);
  le16(w, 16);
  for (char c : std::string("data")) w.push_back(c);
  le32(w, 8);
  for (int s : {16384, -32768, 0, 32767}) le16(w, s & 0xFFFF);

  auto clip = AudioClip::FromWav("t", w);
  ASSERT_TRUE(clip) << clip.error();
  EXPECT_EQ(clip.value()->channels, 2);
  EXPECT_EQ(clip.value()->frequency, 22050);
  // Samples are divided by 32768, so the lowest gives exactly -1 and the highest stays just under
  // 1.
  EXPECT_EQ(clip.value()->Samples(), (std::vector<float>{0.5f, -1.0f, 0.0f, 32767 / 32768.0f}));
  // Four samples over two channels are two frames, and the length counts frames.
  EXPECT_NEAR(clip.value()->length(), 2.0 / 22050, 1e-12);

  EXPECT_FALSE(AudioClip::FromWav("junk", {'R', 'I', 'F', 'F', 0, 0}));
  // The whole file is 44 + 8 = 52 bytes; 40 ends right after the "data" tag, before its size.
  w.resize(40);  // the data chunk cut off
  EXPECT_FALSE(AudioClip::FromWav("cut", w));
  EXPECT_FALSE(AudioClip::LoadWav("/nonexistent/x.wav"));
}
