#pragma once
// AES-256 in CBC mode with PKCS#7 padding over whole buffers, through OpenSSL's EVP interface.

#include <cstdint>
#include <span>
#include <vector>

namespace BrimelFrame::ABFrame {

class AesCbc {
 public:
  AesCbc() = delete;

  static constexpr size_t kKeyBytes = 32;
  static constexpr size_t kBlockBytes = 16;

  // Raise CryptographicError for a key or IV of the wrong size, a cipher text that is not whole
  // blocks, and bad padding (what a wrong key or a damaged body gives).
  static std::vector<uint8_t> Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                      std::span<const uint8_t> plain);
  static std::vector<uint8_t> Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                      std::span<const uint8_t> cipher);
};

}  // namespace BrimelFrame::ABFrame
