/*
 * Hashes the text in one pass through an OpenSSL digest context and writes each byte as two hex
 * digits, high half first.
 */
#include "engine/crypto/Sha256.h"

#include <openssl/evp.h>

std::string Sha256Hex(std::string_view data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  const bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1 &&
                  EVP_DigestUpdate(ctx, data.data(), data.size()) == 1 &&
                  EVP_DigestFinal_ex(ctx, digest, &length) == 1;
  // Runs before the result is tested so that a failure frees the context too; freeing null does
  // nothing.
  EVP_MD_CTX_free(ctx);
  if (!ok) return {};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    hex += kDigits[digest[i] >> 4];
    hex += kDigits[digest[i] & 0xF];
  }
  return hex;
}
