#pragma once
// The stand-in's own CA and its "localhost" / 127.0.0.1 server certificate, made on first start.
#include <filesystem>
#include <string>

struct CertificatePaths {
  std::filesystem::path caCert;      // <dir>/ca.pem: what the game trusts ("net.caFile")
  std::filesystem::path caKey;
  std::filesystem::path serverCert;
  std::filesystem::path serverKey;
};

/// Reuses the files in `dir` when they are all there, otherwise makes new ones. Throws on failure.
CertificatePaths EnsureCertificates(const std::filesystem::path& dir);
