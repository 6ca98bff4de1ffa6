/*
 * Converts bytes to Base64 and back, working on 24 bits at a time: three bytes on one side, four
 * characters of six bits on the other. Decoding looks characters up in a reverse table built from
 * the same alphabet, so the two directions cannot drift apart.
 */
#include "engine/crypto/Base64.h"

#include <array>

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Built at compile time; -1 marks each character outside the alphabet, and the decoder tests for
// it.
constexpr std::array<std::int8_t, 256> MakeReverse() {
  std::array<std::int8_t, 256> table{};
  for (auto& v : table) v = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return table;
}
constexpr auto kReverse = MakeReverse();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> data) {
  std::string out;
  // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
  out.reserve((data.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    // "Man" is 0x4D616E, which splits into 19, 22, 5 and 46, written "TWFu".
    std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  std::size_t rest = data.size() - i;
  if (rest > 0) {
    // One or two bytes remain. They sit at the top of the 24 bits with zeros below, and '=' fills
    // the unused places: "M" gives "TQ==".
    std::uint32_t v = data[i] << 16;
    if (rest == 2) v |= data[i + 1] << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string Base64::Encode(std::string_view text) {
  return Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Result<Bytes> Base64::Decode(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  // White space goes before the length test and grouping, so positions in the error texts count
  // without it. Text with nothing else in it decodes to no bytes.
  for (char c : text)
    if (!IsSpace(c)) compact += c;
  if (compact.size() % 4 != 0)
    return Result<Bytes>::Fail("base64: length " + std::to_string(compact.size()) + " is not a multiple of 4");

  Bytes out;
  out.reserve(compact.size() / 4 * 3);
  for (std::size_t g = 0; g < compact.size(); g += 4) {
    const bool last = g + 4 == compact.size();
    int pad = 0;
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      char c = compact[g + k];
      if (c == '=') {
        // Padding only closes the final group, in its last one or two places.
        if (!last || k < 2) return Result<Bytes>::Fail("base64: misplaced '=' at " + std::to_string(g + k));
        ++pad;
        // Padding still shifts, so the real bits land where a full group would have them.
        v <<= 6;
        continue;
      }
      if (pad > 0) return Result<Bytes>::Fail("base64: data after '=' at " + std::to_string(g + k));
      std::int8_t d = kReverse[static_cast<unsigned char>(c)];
      if (d < 0) return Result<Bytes>::Fail("base64: invalid character at " + std::to_string(g + k));
      v = (v << 6) | static_cast<std::uint32_t>(d);
    }
    // Each '=' drops one byte: "TQ==" makes 0x4D0000 and yields only 0x4D.
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    if (pad < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
    if (pad < 1) out.push_back(static_cast<std::uint8_t>(v));
  }
  return Result<Bytes>::Ok(std::move(out));
}
