#pragma once
// crypto: Base64 (standard alphabet, '=' padding) and AES-CBC with PKCS#7 padding over OpenSSL EVP.
// Every malformed input is a Result failure with a clear text; nothing here throws on bad data.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

using Bytes = std::vector<std::uint8_t>;

class Base64 {
 public:
  static std::string Encode(std::span<const std::uint8_t> data);
  static std::string Encode(std::string_view text);
  /// Decodes the standard alphabet with padding. ASCII whitespace is skipped (wrapped text decodes);
  /// any other character outside the alphabet, bad padding or a truncated group is an error.
  static Result<Bytes> Decode(std::string_view text);
};
