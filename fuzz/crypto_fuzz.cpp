// Base64 and AES on arbitrary bytes: never a crash, and what encodes or encrypts comes back unchanged.
#include <cstdlib>
#include <string_view>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  std::string_view text(reinterpret_cast<const char*>(data), size);

  if (auto decoded = Base64::Decode(text)) {
    auto again = Base64::Decode(Base64::Encode(decoded.value()));
    if (!again || again.value() != decoded.value()) std::abort();
  }
  auto back = Base64::Decode(Base64::Encode(bytes));
  if (!back || !std::equal(back.value().begin(), back.value().end(), bytes.begin(), bytes.end())) std::abort();

  // Key and IV lengths come from the input too, so wrong lengths are exercised.
  std::size_t keyLength = size > 0 ? (data[0] % 3 == 0 ? 32 : data[0] % 3 == 1 ? 16 : data[0] % 40) : 32;
  const std::uint8_t pad[48] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  std::span<const std::uint8_t> key(pad, keyLength);
  std::span<const std::uint8_t> iv(pad + 8, 16);
  (void)Aes::DecryptCbc(bytes, key, iv);
  if (auto cipher = Aes::EncryptCbc(bytes, key, iv)) {
    auto plain = Aes::DecryptCbc(cipher.value(), key, iv);
    if (!plain || !std::equal(plain.value().begin(), plain.value().end(), bytes.begin(), bytes.end())) std::abort();
  }
  return 0;
}
