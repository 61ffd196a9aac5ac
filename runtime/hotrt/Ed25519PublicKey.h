#pragma once
// An Ed25519 public key: the 32 raw bytes the trust settings carry (in Base64), or a PEM file the
// key tool writes.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace runtime::hotrt {

class Ed25519PublicKey {
 public:
  static constexpr size_t kSize = 32;

  // Raise support::lang::ArgumentError for bytes or text that are not such a key.
  static Ed25519PublicKey FromRaw(std::span<const uint8_t> raw);
  static Ed25519PublicKey FromPem(std::string_view pem);

  const std::array<uint8_t, kSize>& Raw() const { return raw_; }
  std::string ToPem() const;
  // A short stable name for the key: the first 8 bytes of the SHA-256 of the raw key, in hex.
  std::string KeyId() const;

  bool Verify(std::span<const uint8_t> message, std::span<const uint8_t> signature) const;

 private:
  Ed25519PublicKey() = default;
  std::array<uint8_t, kSize> raw_{};
};

}  // namespace runtime::hotrt
