/*
 * Checks base64 and AES-256-CBC in three ways: against fixed known answers, against the openssl
 * command, and with malformed input that must come back as an error. Small helpers turn bytes into
 * hex or text so that a failed comparison is readable, and one helper runs an outside program with
 * files as its input and output. Calls return a result holding either a value or an error text, so
 * tests check it before they read the value. The openssl comparison needs that command on the PATH
 * and a writable temporary directory.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"

namespace {
// Takes two digits per byte, so "603d" gives 0x60, 0x3d. An odd last digit is dropped, and a pair
// that doesn't start with a hex digit makes std::stoi throw. Writing the bound as i + 1 < size
// also avoids unsigned wraparound on empty input.
Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

std::string HexOf(std::span<const std::uint8_t> bytes) {
  std::string s;
  // Two digits and the terminating zero. The 02 in the format keeps leading zeros, so 5 becomes
  // "05".
  char buf[3];
  for (auto b : bytes) {
    std::snprintf(buf, sizeof buf, "%02x", b);
    s += buf;
  }
  return s;
}

// Copies by length, so zero bytes inside the data survive.
std::string TextOf(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Runs a program (no shell) with stdin from `inPath`, returning its stdout.
std::string RunProgram(std::vector<std::string> args, const std::filesystem::path& inPath) {
  // The process id keeps test processes running side by side from sharing a file. Calls within one
  // process reuse the name, which works because each call waits for its program and removes the
  // file.
  auto out = std::filesystem::temp_directory_path() / ("crypto_out_" + std::to_string(getpid()));
  pid_t pid = fork();
  if (pid == 0) {
    std::freopen(inPath.c_str(), "rb", stdin);
    std::freopen(out.c_str(), "wb", stdout);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    // execvp finds the end of the arguments by this null.
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only if execvp fails. _exit ends the child without running the exit handlers and
    // buffer flushes inherited from the test process.
    _exit(127);
  }
  int status = 0;
  // The output is complete only once the child has ended, so this must come before reading the
  // file.
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << args[0] << " failed";
  std::ifstream in(out, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::filesystem::remove(out);
  return s.str();
}

// NIST SP 800-38A, F.2.5 / F.2.6 (CBC-AES256).
const Bytes kNistKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kNistIv = FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes kNistPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const std::string kNistCipher =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";
}  // namespace

TEST(Base64, RoundTripsAndMatchesKnownText) {
  struct Case {
    std::string plain, encoded;
  } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
               {"\xff\xfe\x00?", std::string("//4APw==")}};
  // The table's literal has a zero byte in the middle, and building a string from it without a
  // length stops there, after two bytes. Giving the length 4 restores the whole value: ff fe 00
  // encodes to "//4A" and 3f to "Pw==".
  cases[5].plain = std::string("\xff\xfe\x00?", 4);
  for (const auto& c : cases) {
    EXPECT_EQ(Base64::Encode(c.plain), c.encoded);
    auto d = Base64::Decode(c.encoded);
    ASSERT_TRUE(d) << d.error();
    EXPECT_EQ(TextOf(d.value()), c.plain);
  }
  auto wrapped = Base64::Decode("Zm9v\nYmFy\r\n");
  ASSERT_TRUE(wrapped);
  EXPECT_EQ(TextOf(wrapped.value()), "foobar");
}

TEST(Base64, MalformedInputIsAnError) {
  // Covers a wrong length, a foreign character, too much padding, padding in front, data after
  // padding, padding inside a group, and bytes above 0x7f. Several have a length divisible by
  // four, so a length check alone would let them through.
  for (std::string_view bad : {"Zm9", "Zm9v!A==", "Z===", "=Zm9", "Zg==Zg==", "Zm=v", "Zm9vYmFy\x80\x80\x80\x80"}) {
    auto d = Base64::Decode(bad);
    EXPECT_FALSE(d) << bad;
    EXPECT_TRUE(d.error().starts_with("base64: ")) << d.error();
  }
}

TEST(Aes, NistCbcAes256Vectors) {
  auto enc = Aes::EncryptCbc(kNistPlain, kNistKey, kNistIv);
  ASSERT_TRUE(enc) << enc.error();
  // PKCS#7 adds one whole block of padding after the four vector blocks.
  ASSERT_EQ(enc.value().size(), 80u);
  // Only the first 64 bytes are compared, since the published vector has no padding block.
  // Decryption takes all 80 and must strip the padding again.
  EXPECT_EQ(HexOf(std::span(enc.value()).first(64)), kNistCipher);
  auto dec = Aes::DecryptCbc(enc.value(), kNistKey, kNistIv);
  ASSERT_TRUE(dec) << dec.error();
  EXPECT_EQ(dec.value(), kNistPlain);
}

TEST(Aes, AgreesWithTheOpensslCommand) {
  const std::string key = "Rq4vTz1LmK8sDf6hJy3Cx0Wn5Ep2Ua9G", iv = "Hs7Kw2Qm9Zr4Vb1N";
  const std::string plain = R"({"No_Ads_URL":"https://example.com/noads","Wallet_Active":true})";
  auto dir = std::filesystem::temp_directory_path();
  auto plainPath = dir / ("crypto_plain_" + std::to_string(getpid()));
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // program reads it.
  std::ofstream(plainPath, std::ios::binary) << plain;

  // -K and -iv take the raw key and IV in hex, so no password derivation or salt header enters the
  // output. -A puts the base64 on a single line, as Base64::Encode is expected to do.
  std::string theirs = RunProgram({"openssl", "enc", "-aes-256-cbc", "-base64", "-A", "-K", HexOf(Aes::BytesOf(key)),
                            "-iv", HexOf(Aes::BytesOf(iv))},
                           plainPath);
  std::filesystem::remove(plainPath);
  while (!theirs.empty() && theirs.back() == '\n') theirs.pop_back();

  auto ours = Aes::EncryptCbc(Aes::BytesOf(plain), Aes::BytesOf(key), Aes::BytesOf(iv));
  ASSERT_TRUE(ours);
  EXPECT_EQ(Base64::Encode(ours.value()), theirs);
  // Decrypts the command's output, not our own, so the two sides are checked in both directions.
  auto cipher = Base64::Decode(theirs);
  ASSERT_TRUE(cipher);
  auto back = Aes::DecryptCbc(cipher.value(), Aes::BytesOf(key), Aes::BytesOf(iv));
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(TextOf(back.value()), plain);
}

TEST(Aes, WrongInputsAreErrorsWithClearText) {
  const std::string key = "tqzexnwpaokrmsbiveuhltdgxzwqpnea", iv = "mirgezaqonkvsxte";
  auto cipher = Aes::EncryptCbc(Aes::BytesOf("settings document"), Aes::BytesOf(key), Aes::BytesOf(iv)).value();
  // Differs from the key in its first character only. CBC itself doesn't notice a wrong key; the
  // error comes from the padding, which garbage could match by chance for some keys. The inputs
  // here are fixed, so the outcome is the same on every run.
  const std::string otherKey = "aqzexnwpaokrmsbiveuhltdgxzwqpnea";

  struct Case {
    const char* name;
    Result<Bytes> result;
    const char* fragment;
  } cases[] = {
      {"short key", Aes::DecryptCbc(cipher, Aes::BytesOf("short"), Aes::BytesOf(iv)), "key must be"},
      {"short iv", Aes::DecryptCbc(cipher, Aes::BytesOf(key), Aes::BytesOf("abc")), "IV must be 16"},
      {"partial block", Aes::DecryptCbc(std::span(cipher).first(15), Aes::BytesOf(key), Aes::BytesOf(iv)),
       "16-byte blocks"},
      {"empty", Aes::DecryptCbc({}, Aes::BytesOf(key), Aes::BytesOf(iv)), "16-byte blocks"},
      {"wrong key", Aes::DecryptCbc(cipher, Aes::BytesOf(otherKey), Aes::BytesOf(iv)), "bad padding"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(c.result) << c.name;
    EXPECT_NE(c.result.error().find(c.fragment), std::string::npos) << c.name << ": " << c.result.error();
  }
}
