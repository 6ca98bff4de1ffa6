/*
 * Builds clips from floats, 16-bit integers or WAV bytes and hands out their samples as floats.
 * The factories all end in FromSamples: LoadWav reads a whole file and passes it to FromWav, which
 * walks the chunks and converts each value with Sample. A deferred clip holds a function in place
 * of samples; the first call to Samples, made directly or through length, runs it and keeps the
 * result.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>

double AudioClip::length() const {
  // Avoids a division by zero, and returns before a deferred clip is made. Otherwise 88,200
  // samples in 2 channels at 44,100 Hz give 1 second.
  if (frequency <= 0 || channels <= 0) return 0;
  return static_cast<double>(Samples().size()) / channels / frequency;
}

const std::vector<float>& AudioClip::Samples() const {
  if (make_) {
    // The function is moved out and cleared before it runs, so it runs once and whatever it
    // captured is released when this block ends. The explicit null is needed because a moved-from
    // std::function need not be empty.
    auto make = std::move(make_);
    make_ = nullptr;
    samples_ = make();
  }
  return samples_;
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, std::function<std::vector<float>()> make, int frequency,
                                               int channels) {
  auto c = FromSamples(std::move(name), {}, frequency, channels);
  c->make_ = std::move(make);
  return c;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int frequency,
                                                  int channels) {
  auto c = std::make_shared<AudioClip>();
  c->name = std::move(name);
  c->samples_ = std::move(samples);
  c->frequency = frequency;
  c->channels = channels;
  return c;
}

std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string name, const std::vector<std::int16_t>& samples,
                                                int frequency, int channels) {
  std::vector<float> f(samples.size());
  // 32768 maps -32768 to exactly -1, while 32767 lands just below 1.
  for (std::size_t i = 0; i < samples.size(); ++i) f[i] = static_cast<float>(samples[i]) / 32768.0f;
  return FromSamples(std::move(name), std::move(f), frequency, channels);
}

namespace {
std::uint32_t U32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

float Sample(const std::uint8_t* p, int bits, bool isFloat) {
  switch (bits) {
    // 8-bit WAV samples are unsigned with silence at 128: 0 gives -1 and 255 gives about 0.992.
    case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16: return static_cast<std::int16_t>(U16(p)) / 32768.0f;
    case 24: {
      // The three bytes go into the top of a 32-bit word so that the shift back down carries the
      // sign: bytes 00 00 80 become -8388608, which scales to -1.
      std::int32_t v = static_cast<std::int32_t>((p[0] << 8) | (p[1] << 16) | (std::uint32_t(p[2]) << 24)) >> 8;
      return static_cast<float>(v) / 8388608.0f;
    }
    default: {
      std::uint32_t u = U32(p);
      if (isFloat) {
        float f;
        std::memcpy(&f, &u, sizeof f);
        return f;
      }
      return static_cast<float>(static_cast<std::int32_t>(u) / 2147483648.0);
    }
  }
}
}  // namespace

Result<std::shared_ptr<AudioClip>> AudioClip::FromWav(std::string name, const std::vector<std::uint8_t>& bytes) {
  using R = Result<std::shared_ptr<AudioClip>>;
  const std::uint8_t* d = bytes.data();
  if (bytes.size() < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
    return R::Fail("audio: " + name + " is not a WAV file");
  int format = 0, channels = 0, rate = 0, bits = 0;
  const std::uint8_t* data = nullptr;
  std::size_t dataSize = 0;
  for (std::size_t pos = 12; pos + 8 <= bytes.size();) {
    std::uint32_t size = U32(d + pos + 4);
    std::size_t body = pos + 8;
    std::size_t avail = bytes.size() - body;
    if (std::memcmp(d + pos, "fmt ", 4) == 0 && size >= 16 && avail >= 16) {
      format = U16(d + body);
      channels = U16(d + body + 2);
      rate = static_cast<int>(U32(d + body + 4));
      bits = U16(d + body + 14);
      // The extensible header keeps the real format code in the first two bytes of its sub-format
      // field, 24 bytes into the chunk.
      if (format == 0xFFFE && size >= 26 && avail >= 26) format = U16(d + body + 24);  // extensible
    } else if (std::memcmp(d + pos, "data", 4) == 0) {
      data = d + body;
      // A data chunk that claims more bytes than the file holds is cut to what is there.
      dataSize = std::min<std::size_t>(size, avail);
    }
    // Chunks are padded to an even length: a body at 20 with size 5 puts the next header at 26.
    pos = body + size + (size & 1);
  }
  bool isFloat = format == 3 && bits == 32;
  if (!(format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !isFloat)
    return R::Fail("audio: " + name + " has an unsupported WAV format");
  if (channels <= 0 || rate <= 0 || !data) return R::Fail("audio: " + name + " has no sound data");
  std::size_t step = static_cast<std::size_t>(bits / 8);
  // This division drops an incomplete last sample; the format check above keeps step between 1 and
  // 4.
  std::vector<float> samples(dataSize / step);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = Sample(data + i * step, bits, isFloat);
  return R::Ok(FromSamples(std::move(name), std::move(samples), rate, channels));
}

Result<std::shared_ptr<AudioClip>> AudioClip::LoadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Result<std::shared_ptr<AudioClip>>::Fail("audio: cannot open " + path);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromWav(path, bytes);
}
