/*
 * Builds a small certificate chain with OpenSSL and stores it as PEM: a self-signed CA and one
 * server certificate signed with the CA's key. EnsureCertificates either returns the paths of a
 * set that already exists or calls NewKey and NewCert for the CA and then for the server, in that
 * order because the server certificate takes its issuer name, key identifier and signature from
 * the CA. A step that fails its Check throws and so abandons the run.
 */
#include "tools/devbackend/Certificates.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {
// Makes a C free function part of the pointer's type, so the OpenSSL object is also released when
// a later Check throws.
template <class T, void (*F)(T*)>
struct Deleter {
  void operator()(T* p) const { F(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("devbackend: certificate step failed: ") + what);
}

KeyPtr NewKey() {
  KeyPtr key(EVP_EC_gen("P-256"));
  Check(key != nullptr, "key generation");
  return key;
}

// The value is in OpenSSL's configuration syntax and doubles as the error text. X509_add_ext
// stores a copy, so the extension is freed here; -1 appends it.
void AddExtension(X509* cert, X509V3_CTX* ctx, int nid, const char* value) {
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, ctx, nid, value);
  Check(ext != nullptr, value);
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// A null issuer makes a self-signed CA, and issuerKey must then be the certificate's own key.
CertPtr NewCert(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long days) {
  CertPtr cert(X509_new());
  Check(cert != nullptr, "X509_new");
  // The version field counts from zero: 2 means X.509 v3, which extensions require.
  X509_set_version(cert.get(), 2);
  unsigned char serial[16];
  Check(RAND_bytes(serial, sizeof serial) == 1, "serial");
  // With the top bit clear the serial needs no leading zero byte in DER and stays within 16 bytes:
  // 0x9c becomes 0x1c.
  serial[0] &= 0x7f;
  BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
  BN_free(bn);
  // Starting a day back tolerates a client clock that runs somewhat behind.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -24 * 3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), days * 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Ovaro devbackend"),
                             -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                             0);
  // The subject must be complete by now, since a self-signed certificate copies its issuer name
  // from it.
  X509* signer = issuer ? issuer : cert.get();
  X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
  X509V3_CTX ctx;
  X509V3_set_ctx(&ctx, signer, cert.get(), nullptr, nullptr, 0);
  // Hashes the public key, so the key must be set first. The CA's identifier made here is what
  // "keyid" copies into the server certificate.
  AddExtension(cert.get(), &ctx, NID_subject_key_identifier, "hash");
  if (issuer) {
    AddExtension(cert.get(), &ctx, NID_authority_key_identifier, "keyid");
    AddExtension(cert.get(), &ctx, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(cert.get(), &ctx, NID_key_usage, "critical,digitalSignature,keyEncipherment");
    AddExtension(cert.get(), &ctx, NID_ext_key_usage, "serverAuth");
    // Clients match the host they connect to against these names, so a server reached under
    // another name or address fails that check.
    AddExtension(cert.get(), &ctx, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
  } else {
    AddExtension(cert.get(), &ctx, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), &ctx, NID_key_usage, "critical,keyCertSign,cRLSign");
  }
  // Signing comes last because the signature covers every field set above.
  Check(X509_sign(cert.get(), issuerKey, EVP_sha256()) > 0, "signing");
  return cert;
}

void WriteKey(const std::filesystem::path& path, EVP_PKEY* key) {
  FILE* f = std::fopen(path.c_str(), "wb");
  Check(f != nullptr, "opening a key file");
  bool ok = PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  std::fclose(f);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  Check(ok, "writing a key");
}

void WriteCert(const std::filesystem::path& path, X509* cert) {
  FILE* f = std::fopen(path.c_str(), "wb");
  Check(f != nullptr, "opening a certificate file");
  bool ok = PEM_write_X509(f, cert) == 1;
  std::fclose(f);
  Check(ok, "writing a certificate");
}
}  // namespace

CertificatePaths EnsureCertificates(const std::filesystem::path& dir) {
  CertificatePaths p{dir / "ca.pem", dir / "ca-key.pem", dir / "server.pem", dir / "server-key.pem"};
  namespace fs = std::filesystem;
  // One missing file replaces all four, the CA included, so clients must then load the new ca.pem.
  if (fs::exists(p.caCert) && fs::exists(p.caKey) && fs::exists(p.serverCert) && fs::exists(p.serverKey)) return p;
  fs::create_directories(dir);
  KeyPtr caKey = NewKey();
  CertPtr ca = NewCert(caKey.get(), "Ovaro devbackend CA", nullptr, caKey.get(), 3650);
  KeyPtr serverKey = NewKey();
  CertPtr server = NewCert(serverKey.get(), "localhost", ca.get(), caKey.get(), 825);
  // Keys first: a half-written set without ca.pem is made again on the next start.
  WriteKey(p.caKey, caKey.get());
  WriteKey(p.serverKey, serverKey.get());
  WriteCert(p.serverCert, server.get());
  WriteCert(p.caCert, ca.get());
  return p;
}
