/*
 * Plays clips on mixer channels and hands out voice numbers that may outlast the sound. voices_
 * leads from a voice to its channel and channelVoice_ leads back; ChannelOf accepts a voice only
 * while both agree and the channel is playing, so an old number does not reach a sound that has
 * since taken the channel. Converted samples are kept per clip and shared by its voices. Start
 * times come from a clock that stands still while paused, which lets SetLoop work out how much of
 * a pass is left.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/sdl/SdlInit.h"
#include "engine/sdl/SdlLibraries.h"

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;

// The sound library's own diagnostics go straight to the process's stderr, several lines for a machine
// without a sound card; the one line worth showing is ours, below.
class QuietStderr {
 public:
  // Redirects stderr for the whole process while the object lives. If it could not be saved, it is
  // left alone, since the destructor would have nothing to restore.
  QuietStderr() : saved_(::dup(STDERR_FILENO)) {
    const int null = ::open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  // A copy would restore and close the same saved descriptor twice.
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

// Clamps before scaling, so 0.5 gives 64 of the mixer's 128 and 1.7 gives 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() { return Open(Mixer()); }

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(const MixerApi& mixer) {
  if (!mixer.ok()) {
    Log::Warning("audio: no sound mixer, playing without sound (" + mixer.error() + ")");
    return nullptr;
  }
  // The inner block ends before the warning below, so stderr is back in place when that is logged.
  bool opened = false;
  {
    QuietStderr quiet;
    // A failed open leaves the subsystem started: quitting it after a failed open waits about a tenth
    // of a second on the drivers' threads, and the process ends it anyway.
    opened = SdlStart(SDL_INIT_AUDIO, "audio") && mixer.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  }
  if (!opened) {
    Log::Warning(std::string("audio: no sound device, playing without sound (") + Mix_GetError() + ")");
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The device may settle on other values than those asked for; ChunkFor converts clips to what is
  // reported here.
  mixer.QuerySpec(&frequency, &format, &channels);
  mixer.AllocateChannels(kFirstChannels);
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(mixer, frequency, format, channels));
}

SdlAudioBackend::SdlAudioBackend(const MixerApi& mixer, int frequency, std::uint16_t format, int channels)
    : mix_(mixer), frequency_(frequency), format_(format), channels_(channels), channelVoice_(kFirstChannels, 0) {}

SdlAudioBackend::~SdlAudioBackend() {
  // Order matters: channels stop before their chunks are freed, and the chunks go while the mixer
  // is still open.
  mix_.HaltChannel(-1);
  for (auto& [clip, c] : chunks_) mix_.FreeChunk(c.chunk);
  mix_.CloseAudio();
  SdlStop(SDL_INIT_AUDIO);
}

double SdlAudioBackend::PlayedMs() const {
  // Paused at tick 5000 and resumed at 8000, the clock has 3000 to subtract, so tick 9000 reads as
  // 6000. During the pause it stays at the value it had at 5000.
  std::uint64_t now = paused_ ? pausedAtTicks_ : SDL_GetTicks64();
  return static_cast<double>(now - pausedTotalTicks_);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
  // Forget conversions of clips that are gone (their channels were stopped with them).
  std::erase_if(chunks_, [this](auto& kv) {
    if (!kv.second.clip.expired()) return false;
    mix_.FreeChunk(kv.second.chunk);
    return true;
  });
  // The key is a bare address, which a new clip may reuse; dropping expired entries first keeps it
  // from being given the old clip's chunk.
  if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
  const auto& samples = clip->Samples();
  if (samples.empty() || clip->channels <= 0 || clip->frequency <= 0) return nullptr;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->channels), clip->frequency, format_,
                        static_cast<Uint8>(channels_), frequency_) < 0) {
    Log::Warning("sdl: cannot convert clip \"" + clip->name + "\": " + SDL_GetError());
    return nullptr;
  }
  Converted c;
  c.clip = clip;
  const auto srcBytes = samples.size() * sizeof(float);
  cvt.len = static_cast<int>(srcBytes);
  // SDL converts in place, so the buffer needs room for the largest intermediate size: 4000 source
  // bytes with a len_mult of 2 take 8000.
  c.bytes.resize(srcBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(c.bytes.data(), samples.data(), srcBytes);
  cvt.buf = c.bytes.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Warning("sdl: cannot convert clip \"" + clip->name + "\": " + SDL_GetError());
    return nullptr;
  }
  c.bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  // The chunk points into c.bytes without copying, so the bytes get their final size first and
  // must live as long as the chunk. Moving c into the map keeps the vector's buffer where it is.
  c.chunk = mix_.QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
  if (!c.chunk) {
    Log::Warning("sdl: cannot load clip \"" + clip->name + "\": " + Mix_GetError());
    return nullptr;
  }
  c.lengthMs = clip->length() * 1000.0;
  return chunks_.emplace(clip.get(), std::move(c)).first->second.chunk;
}

AudioVoice SdlAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (!clip) return 0;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return 0;
  int channel = mix_.PlayChannel(-1, chunk, loop ? -1 : 0);
  // The count doubles from 16 up to 256, after which a fully busy mixer makes Play return 0.
  // channelVoice_ is indexed by channel, so it must grow together with the mixer's channels.
  if (channel < 0 && static_cast<int>(channelVoice_.size()) < kMostChannels) {
    // Every channel is busy: make more and try once again.
    channelVoice_.resize(std::min(channelVoice_.size() * 2, static_cast<std::size_t>(kMostChannels)), 0);
    mix_.AllocateChannels(static_cast<int>(channelVoice_.size()));
    channel = mix_.PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (channel < 0) {
    Log::Warning("sdl: cannot play clip \"" + clip->name + "\": " + Mix_GetError());
    return 0;
  }
  mix_.Volume(channel, MixVolume(volume));
  // A sound started during a pause is held at once; SetIgnoresPause can then let it through.
  if (paused_) mix_.Pause(channel);
  // The voice that last held this channel has ended; erasing it here keeps finished voices from
  // piling up in voices_.
  if (auto old = channelVoice_[static_cast<std::size_t>(channel)]) voices_.erase(old);
  AudioVoice voice = ++next_;
  channelVoice_[static_cast<std::size_t>(channel)] = voice;
  voices_[voice] = {channel, PlayedMs(), chunks_[clip.get()].lengthMs, loop};
  return voice;
}

int SdlAudioBackend::ChannelOf(AudioVoice voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return -1;
  int ch = it->second.channel;
  if (channelVoice_[static_cast<std::size_t>(ch)] != voice || !mix_.Playing(ch)) return -1;
  return ch;
}

void SdlAudioBackend::Stop(AudioVoice voice) {
  if (int ch = ChannelOf(voice); ch >= 0) mix_.HaltChannel(ch);
  voices_.erase(voice);
}

void SdlAudioBackend::SetVolume(AudioVoice voice, float volume) {
  if (int ch = ChannelOf(voice); ch >= 0) mix_.Volume(ch, MixVolume(volume));
}

void SdlAudioBackend::SetLoop(AudioVoice voice, bool loop) {
  int ch = ChannelOf(voice);
  if (ch < 0) return;
  auto& v = voices_[voice];
  if (v.loop && !loop && v.lengthMs > 0) {
    // With a 2000 ms clip begun at 500 and the clock at 5300, 4800 ms have played, 800 of them in
    // this pass, so the channel expires in 1200 ms.
    double intoPass = std::fmod(PlayedMs() - v.startedMs, v.lengthMs);
    mix_.ExpireChannel(ch, std::max(1, static_cast<int>(std::ceil(v.lengthMs - intoPass))));
  }
  v.loop = loop;
}

void SdlAudioBackend::SetIgnoresPause(AudioVoice voice, bool ignores) {
  const int ch = ChannelOf(voice);
  if (ch < 0) return;
  voices_[voice].ignoresPause = ignores;
  // While nothing is paused the flag is only stored; SetPaused reads it at the next pause.
  if (!paused_) return;
  if (ignores)
    mix_.Resume(ch);
  else
    mix_.Pause(ch);
}

bool SdlAudioBackend::IsPlaying(AudioVoice voice) const { return ChannelOf(voice) >= 0; }

void SdlAudioBackend::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) {
    pausedAtTicks_ = SDL_GetTicks64();
    // Everything is paused first and the exceptions are resumed after; ChannelOf is asked because
    // an ended voice's channel may now belong to another.
    mix_.Pause(-1);
    for (auto& [voice, v] : voices_)
      if (v.ignoresPause && ChannelOf(voice) >= 0) mix_.Resume(v.channel);
  } else {
    pausedTotalTicks_ += SDL_GetTicks64() - pausedAtTicks_;
    mix_.Resume(-1);
  }
}
