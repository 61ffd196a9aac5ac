/*
 * Wraps an OpenSSL key for making, loading, storing and signing. Generate and FromPem both end in
 * a shared handle that frees the key with its last copy, so copies of the object share one key.
 * OpenSSL failures become exceptions, with ArgumentError kept for bad input text and
 * InvalidOperationError for the rest.
 */
#include "tools/content/writers/Ed25519PrivateKey.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include "support/lang/Exceptions.h"

namespace runtime::hotrt {
namespace {

struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
struct ContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};


// Takes over the caller's reference; the caller must not free the key itself.
std::shared_ptr<EVP_PKEY> Owned(EVP_PKEY* key) { return std::shared_ptr<EVP_PKEY>(key, EVP_PKEY_free); }

}  // namespace

Ed25519PrivateKey Ed25519PrivateKey::Generate() {
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
  if (!key) throw support::lang::InvalidOperationError("cannot generate an Ed25519 key");
  return Ed25519PrivateKey(Owned(key));
}

Ed25519PrivateKey Ed25519PrivateKey::FromPem(std::string_view pem) {
  std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  if (!bio || pem.size() > (1u << 20)) throw support::lang::ArgumentError("not an Ed25519 private key");
  EVP_PKEY* key = PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr);
  if (!key) throw support::lang::ArgumentError("not an Ed25519 private key");
  // Ownership is taken before the type check, so a valid key of another type, such as RSA, is
  // freed when the check raises.
  Ed25519PrivateKey result(Owned(key));
  if (EVP_PKEY_get_id(key) != EVP_PKEY_ED25519) throw support::lang::ArgumentError("not an Ed25519 private key");
  return result;
}

std::string Ed25519PrivateKey::ToPem() const {
  std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
  if (!bio || PEM_write_bio_PrivateKey(bio.get(), key_.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
    throw support::lang::InvalidOperationError("cannot write the private key");
  }
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio.get(), &data);
  // The bytes belong to the BIO, so they are copied out before it is freed on return.
  return std::string(data, static_cast<size_t>(size));
}

Ed25519PublicKey Ed25519PrivateKey::PublicKey() const {
  std::array<uint8_t, Ed25519PublicKey::kSize> raw{};
  // Goes in as the room available and comes back as the length written; both must equal kSize.
  size_t size = raw.size();
  if (EVP_PKEY_get_raw_public_key(key_.get(), raw.data(), &size) != 1 || size != raw.size()) {
    throw support::lang::InvalidOperationError("cannot read the public key");
  }
  return Ed25519PublicKey::FromRaw(raw);
}

std::array<uint8_t, Ed25519PrivateKey::kSignatureSize> Ed25519PrivateKey::Sign(std::span<const uint8_t> message) const {
  std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
  std::array<uint8_t, kSignatureSize> signature{};
  size_t size = signature.size();
  // The digest stays null because Ed25519 does its own hashing. It also takes the message in one
  // call, so there is no update step.
  if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get()) != 1 ||
      EVP_DigestSign(context.get(), signature.data(), &size, message.data(), message.size()) != 1 ||
      size != signature.size()) {
    throw support::lang::InvalidOperationError("cannot sign");
  }
  return signature;
}

}  // namespace runtime::hotrt
