// Decrypting a 200 KB bundle (AES::AESDecrypt with the password, as the load modes call it, and
// AES::AESFileByteDecrypt of the stored file) against OpenSSL's AES-256-CBC over the same bytes with
// the key at hand (EVP, a fresh context and output buffer per call, as any caller would write it;
// for the file, read whole with one read(2) first).

#include <openssl/evp.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/AES.h"
#include "assets/Base64.h"
#include "assets/PasswordKeyDerivation.h"
#include "bench/BenchFolder.h"
#include "bench/RatioMain.h"
#include "support/lang/ByteView.h"

namespace {

using BrimelFrame::ABFrame::AssetCryptoSettings;
using BrimelFrame::ABFrame::Base64;
using BrimelFrame::ABFrame::PasswordKeyDerivation;

// Times four ways of recovering the same plain bytes, in two pairs: from cipher text in memory and
// from a file holding a marker followed by that cipher text. One fixture, built by whichever
// benchmark runs first, supplies the input to all four, so both sides of a pair work on identical
// bytes. Encryption, key derivation and writing the file happen in its constructor, outside any
// timed loop. The ratios in main are looked up by benchmark name, so the function names and the
// strings there have to agree.
constexpr size_t kBundleBytes = 200u << 10;

struct Fixture {
  AssetCryptoSettings settings;
  std::vector<uint8_t> plain;
  std::vector<uint8_t> cipher;  // without the marker
  std::vector<uint8_t> key;
  std::vector<uint8_t> iv;
  // Declared before path, whose initialiser calls folder.File. The folder is removed when the
  // fixture is destroyed at program exit.
  vostre::bench::BenchFolder folder{"decrypt"};
  std::string path = folder.File("bundle.ab");

  Fixture() {
    const std::string noise = vostre::bench::NoiseBytes(kBundleBytes, 7);
    plain.assign(noise.begin(), noise.end());
    cipher = AES::AESEncrypt(plain, settings.CommonKey);
    // Derived once here, 32 bytes as AES-256 needs, so the OpenSSL side never pays for key
    // derivation inside its loop.
    key = PasswordKeyDerivation::DeriveKey(settings.CommonKey, Base64::Decode(settings.Salt), 32);
    iv = Base64::Decode(settings.IV);
    // The stream is local to the constructor, so it is flushed and closed before any benchmark
    // opens the file.
    std::ofstream out(path, std::ios::binary);
    out.write(settings.Marker.data(), static_cast<std::streamsize>(settings.Marker.size()));
    const std::string_view cipherText = support::lang::AsText(cipher);
    out.write(cipherText.data(), static_cast<std::streamsize>(cipherText.size()));
  }
};

Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::vector<uint8_t> OpenSslDecrypt(std::span<const uint8_t> cipher, const Fixture& f) {
  std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
  // EVP_DecryptUpdate may write up to one 16-byte block more than its input, hence the spare room;
  // the resize below trims it.
  std::vector<uint8_t> plain(cipher.size() + 16);
  int got = 0;
  int last = 0;
  if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, f.key.data(), f.iv.data()) != 1 ||
      EVP_DecryptUpdate(context.get(), plain.data(), &got, cipher.data(), static_cast<int>(cipher.size())) != 1 ||
      EVP_DecryptFinal_ex(context.get(), plain.data() + got, &last) != 1) {
    throw std::runtime_error("OpenSSL decryption failed");
  }
  // The final call checks and strips the padding, so got + last is the plain length: 204,800 bytes
  // for this bundle.
  plain.resize(static_cast<size_t>(got + last));
  return plain;
}

void CheckPlain(const std::vector<uint8_t>& plain, const Fixture& f) {
  if (plain != f.plain) throw std::runtime_error("decrypted bytes differ");
}

void BM_BundleDecrypt(benchmark::State& state) {
  Fixture& f = TheFixture();
  // One untimed call is compared with the original bytes first, so a wrong result throws before
  // anything is measured.
  CheckPlain(AES::AESDecrypt(f.cipher, f.settings.CommonKey), f);
  for (auto _ : state) benchmark::DoNotOptimize(AES::AESDecrypt(f.cipher, f.settings.CommonKey));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.cipher.size()));
}

void BM_OpenSslDecrypt(benchmark::State& state) {
  Fixture& f = TheFixture();
  CheckPlain(OpenSslDecrypt(f.cipher, f), f);
  for (auto _ : state) benchmark::DoNotOptimize(OpenSslDecrypt(f.cipher, f));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.cipher.size()));
}

void BM_BundleFileDecrypt(benchmark::State& state) {
  Fixture& f = TheFixture();
  CheckPlain(AES::AESFileByteDecrypt(f.path, f.settings.CommonKey).value(), f);
  for (auto _ : state) benchmark::DoNotOptimize(AES::AESFileByteDecrypt(f.path, f.settings.CommonKey));
}

void BM_ReadAndOpenSslDecrypt(benchmark::State& state) {
  Fixture& f = TheFixture();
  const size_t marker = f.settings.Marker.size();
  for (auto _ : state) {
    const std::vector<uint8_t> content = vostre::bench::ReadWhole(f.path);
    // The marker stands in front of the cipher text and is not encrypted; left in, it would shift
    // every CBC block.
    benchmark::DoNotOptimize(OpenSslDecrypt(std::span(content).subspan(marker), f));
  }
}

BENCHMARK(BM_BundleDecrypt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenSslDecrypt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BundleFileDecrypt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAndOpenSslDecrypt)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return vostre::bench::RunWithRatios(argc, argv, {{"BM_BundleDecrypt", "BM_OpenSslDecrypt"},
                                                   {"BM_BundleFileDecrypt", "BM_ReadAndOpenSslDecrypt"}});
}
