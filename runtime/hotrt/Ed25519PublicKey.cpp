/*
 * Wraps raw Ed25519 public keys and does the cryptography through OpenSSL. Both factories end in
 * FromRaw(), so a key object exists only after OpenSSL has accepted its bytes. Only the raw bytes
 * are stored; writing PEM and verifying each build a temporary OpenSSL key from them.
 */
#include "runtime/hotrt/Ed25519PublicKey.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <algorithm>
#include <memory>

#include "support/lang/Exceptions.h"

namespace runtime::hotrt {
namespace {

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
struct ContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// Null when OpenSSL refuses the bytes, so callers must test the result.
std::unique_ptr<EVP_PKEY, KeyFree> OpenSslKey(const std::array<uint8_t, Ed25519PublicKey::kSize>& raw) {
  return std::unique_ptr<EVP_PKEY, KeyFree>(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw.data(), raw.size()));
}

}  // namespace

Ed25519PublicKey Ed25519PublicKey::FromRaw(std::span<const uint8_t> raw) {
  if (raw.size() != kSize) throw support::lang::ArgumentError("an Ed25519 public key has 32 bytes, not " + std::to_string(raw.size()));
  Ed25519PublicKey key;
  std::copy(raw.begin(), raw.end(), key.raw_.begin());
  // The OpenSSL key is built only to see whether it is accepted, then freed at once.
  if (!OpenSslKey(key.raw_)) throw support::lang::ArgumentError("not an Ed25519 public key");
  return key;
}

Ed25519PublicKey Ed25519PublicKey::FromPem(std::string_view pem) {
  // The bound also keeps the size within the int that BIO_new_mem_buf takes.
  if (pem.size() > (1u << 20)) throw support::lang::ArgumentError("not an Ed25519 public key");
  std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  std::unique_ptr<EVP_PKEY, KeyFree> key(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
  // PEM can carry other public key types, such as RSA, so the type is checked before the raw bytes
  // are read.
  if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) throw support::lang::ArgumentError("not an Ed25519 public key");
  std::array<uint8_t, kSize> raw{};
  // In and out: the buffer's capacity going in, the number of bytes written coming out.
  size_t size = raw.size();
  if (EVP_PKEY_get_raw_public_key(key.get(), raw.data(), &size) != 1 || size != kSize) {
    throw support::lang::ArgumentError("not an Ed25519 public key");
  }
  return FromRaw(raw);
}

std::string Ed25519PublicKey::ToPem() const {
  auto key = OpenSslKey(raw_);
  std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
  if (!key || !bio || PEM_write_bio_PUBKEY(bio.get(), key.get()) != 1) {
    throw support::lang::InvalidOperationError("cannot write the public key");
  }
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio.get(), &data);
  // The data still belongs to the BIO, so it is copied before the BIO is freed on return.
  return std::string(data, static_cast<size_t>(size));
}

std::string Ed25519PublicKey::KeyId() const {
  std::array<uint8_t, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(raw_.data(), raw_.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
    throw support::lang::InvalidOperationError("cannot hash the public key");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  // Two digits for each byte, high half first: 0xA7 becomes "a7", and 8 bytes make a 16-character
  // id.
  for (size_t i = 0; i < 8; ++i) {
    id.push_back(kHex[digest[i] >> 4]);
    id.push_back(kHex[digest[i] & 0xF]);
  }
  return id;
}

bool Ed25519PublicKey::Verify(std::span<const uint8_t> message, std::span<const uint8_t> signature) const {
  if (signature.size() != 64) return false;
  auto key = OpenSslKey(raw_);
  std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
  // Ed25519 hashes internally, so no digest is named and the whole message goes in with one call.
  // OpenSSL returns 0 or a negative number on failure, hence the comparison with 1.
  return key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
         EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

}  // namespace runtime::hotrt
