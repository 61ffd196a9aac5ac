#pragma once
// An Ed25519 signing key, kept in OpenSSL and written only as an unencrypted PKCS#8 PEM file by
// the key tool. It never appears in logs or messages.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/hotrt/Ed25519PublicKey.h"

typedef struct evp_pkey_st EVP_PKEY;

namespace runtime::hotrt {

class Ed25519PrivateKey {
 public:
  static constexpr size_t kSignatureSize = 64;

  static Ed25519PrivateKey Generate();
  // Raises support::lang::ArgumentError when the text is not an Ed25519 private key.
  static Ed25519PrivateKey FromPem(std::string_view pem);

  std::string ToPem() const;
  Ed25519PublicKey PublicKey() const;
  std::array<uint8_t, kSignatureSize> Sign(std::span<const uint8_t> message) const;

 private:
  explicit Ed25519PrivateKey(std::shared_ptr<EVP_PKEY> key) : key_(std::move(key)) {}
  std::shared_ptr<EVP_PKEY> key_;
};

}  // namespace runtime::hotrt
