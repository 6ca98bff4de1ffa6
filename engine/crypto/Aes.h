#pragma once
// AES in CBC mode with PKCS#7 padding; the key length (16, 24 or 32 bytes) picks AES-128/192/256.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/Base64.h"
#include "engine/core/Result.h"

class Aes {
 public:
  static Result<Bytes> EncryptCbc(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                  std::span<const std::uint8_t> iv);
  /// Fails on a wrong key or IV length, a cipher text that is not whole blocks, or bad padding (which is
  /// what a wrong key or IV normally shows as).
  static Result<Bytes> DecryptCbc(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                                  std::span<const std::uint8_t> iv);

  /// The bytes of a text key or IV as they come from settings (UTF-8).
  static std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
  }
};
