#pragma once
// Sha256: the SHA-256 digest (OpenSSL EVP) as lowercase hex, for identifiers that must not show what
// they were made from.
#include <string>
#include <string_view>

/// 64 lowercase hex digits; empty only when the digest itself cannot be made.
std::string Sha256Hex(std::string_view data);
