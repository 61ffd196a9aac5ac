/*
 * Derives a key of the asked length from a password and a salt by repeated SHA-1. DeriveKey first
 * condenses both into one base hash, then hashes that base once per output block, and runs every
 * hash through HashOf on one shared context.
 */
#include "assets/PasswordKeyDerivation.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <memory>
#include <string>

#include "assets/CryptographicError.h"
#include "support/lang/ByteView.h"

namespace BrimelFrame::ABFrame {
namespace {

using Sha1 = std::array<uint8_t, SHA_DIGEST_LENGTH>;

struct DigestContextDeleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// SHA-1 of the pieces one after another.
Sha1 HashOf(EVP_MD_CTX* context, std::initializer_list<std::span<const uint8_t>> pieces) {
  Sha1 digest{};
  unsigned int length = 0;
  // Initialising again resets the context, so nothing from the previous hash carries over. After a
  // failed step the later ones are skipped.
  bool ok = EVP_DigestInit_ex(context, EVP_sha1(), nullptr) == 1;
  for (const auto& piece : pieces) ok = ok && EVP_DigestUpdate(context, piece.data(), piece.size()) == 1;
  ok = ok && EVP_DigestFinal_ex(context, digest.data(), &length) == 1;
  if (!ok || length != digest.size()) throw CryptographicError("SHA-1 digest failed");
  return digest;
}

}  // namespace

std::vector<uint8_t> PasswordKeyDerivation::DeriveKey(std::string_view password, std::span<const uint8_t> salt,
                                                      size_t length) {
  std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> context(EVP_MD_CTX_new());
  if (!context) throw CryptographicError("SHA-1 digest could not be started");

  const std::span passwordBytes = support::lang::AsBytes(password);
  Sha1 base = HashOf(context.get(), {passwordBytes, salt});
  // Starting at 2 gives 98 rounds here, 99 with the hash above; the hundredth is the one made for
  // each block below.
  for (int i = 2; i < kIterations; ++i) base = HashOf(context.get(), {base});

  std::vector<uint8_t> key;
  key.reserve(length + SHA_DIGEST_LENGTH);
  // Whole 20-byte blocks are appended and the surplus is cut: a 32-byte key takes two blocks, 40
  // bytes, of which 32 stay.
  for (size_t block = 0; key.size() < length; ++block) {
    const std::string prefix = block == 0 ? std::string() : std::to_string(block);
    const Sha1 output =
        HashOf(context.get(), {support::lang::AsBytes(prefix), base});
    key.insert(key.end(), output.begin(), output.end());
  }
  key.resize(length);
  return key;
}

}  // namespace BrimelFrame::ABFrame
