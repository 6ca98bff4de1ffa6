/*
 * Encrypts and decrypts through one shared routine over OpenSSL's EVP calls, which differ only in
 * a direction flag. Lengths are checked before OpenSSL sees any data, and every failure comes back
 * as a Result with a text.
 */
#include "engine/crypto/Aes.h"

#include <openssl/evp.h>

#include <memory>

namespace {
constexpr std::size_t kBlock = 16;

// Lets the unique_ptr in Run release the context on every return path.
struct CtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

const EVP_CIPHER* CipherFor(std::size_t keyLength) {
  switch (keyLength) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

Result<Bytes> Run(bool encrypt, std::span<const std::uint8_t> in, std::span<const std::uint8_t> key,
                  std::span<const std::uint8_t> iv) {
  // EVP takes key and IV as bare pointers without lengths, so a short one would be read past its
  // end; both are checked here first.
  if (!CipherFor(key.size()))
    return Result<Bytes>::Fail("aes: key must be 16, 24 or 32 bytes, got " + std::to_string(key.size()));
  if (iv.size() != kBlock)
    return Result<Bytes>::Fail("aes: IV must be 16 bytes, got " + std::to_string(iv.size()));
  // Padding adds at least one byte, so even an empty plain text encrypts to 16 bytes and an empty
  // cipher text cannot be valid.
  if (!encrypt && (in.empty() || in.size() % kBlock != 0))
    return Result<Bytes>::Fail("aes: cipher text length " + std::to_string(in.size()) +
                               " is not a whole number of 16-byte blocks");
  std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  const EVP_CIPHER* cipher = CipherFor(key.size());
  if (!ctx || !cipher ||
      EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
    return Result<Bytes>::Fail("Failed to create AES algorithm");

  // One spare block holds the padding: 16 bytes of plain text become 32.
  Bytes out(in.size() + kBlock);
  int written = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1)
    return Result<Bytes>::Fail(encrypt ? "aes: encryption failed" : "aes: decryption failed");
  int tail = 0;
  // Writes behind what the update produced. When decrypting, the last block is held back until
  // here so its padding can be checked: 32 bytes made from 20 give 16 from the update and 4 now.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
    return Result<Bytes>::Fail(encrypt ? "aes: encryption failed"
                                       : "aes: bad padding (wrong key or IV, or damaged cipher text)");
  // Cuts the buffer to the bytes really written.
  out.resize(static_cast<std::size_t>(written + tail));
  return Result<Bytes>::Ok(std::move(out));
}
}  // namespace

Result<Bytes> Aes::EncryptCbc(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                              std::span<const std::uint8_t> iv) {
  return Run(true, plain, key, iv);
}

Result<Bytes> Aes::DecryptCbc(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                              std::span<const std::uint8_t> iv) {
  return Run(false, cipher, key, iv);
}
