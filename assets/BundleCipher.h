#pragma once
// The encrypted bundle file format for one set of key material: the marker, then the AES-256-CBC
// cipher text of the whole plain file under a key derived from a password. The settings are checked
// and decoded once, when the cipher is made; each password's key is derived once
// (DerivedKeyCache).
//
// One fixed IV and no authentication: this hides content from casual reading; it proves nothing
// about where a file came from.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AssetCryptoSettings.h"

namespace BrimelFrame::ABFrame {

class BundleCipher {
 public:
  // Raises support::lang::ArgumentError when the salt or IV is not Base64, the IV is not 16 bytes
  // or the marker is empty. The message names the setting, never its value.
  explicit BundleCipher(const AssetCryptoSettings& settings);

  const std::string& Marker() const { return marker_; }
  bool StartsWithMarker(std::span<const uint8_t> bytes) const;

  // Cipher text of the bytes under the key derived from `password`. Empty data raises
  // "明文不得为空" (encrypting) or "密文不得为空" (decrypting), an empty password "密钥不得为空"
  // (support::lang::ArgumentError); cipher failures raise CryptographicError.
  std::vector<uint8_t> Encrypt(std::span<const uint8_t> plain, std::string_view password) const;
  std::vector<uint8_t> Decrypt(std::span<const uint8_t> cipher, std::string_view password) const;

  // The stored form of a file: marker followed by the cipher text.
  std::vector<uint8_t> EncryptFileContent(std::span<const uint8_t> plain, std::string_view password) const;

  static constexpr std::string_view kEmptyPlainText = "明文不得为空";
  static constexpr std::string_view kEmptyCipherText = "密文不得为空";
  static constexpr std::string_view kEmptyKey = "密钥不得为空";

 private:
  std::vector<uint8_t> KeyFor(std::string_view password) const;

  std::vector<uint8_t> salt_;
  std::vector<uint8_t> iv_;
  std::string marker_;
};

}  // namespace BrimelFrame::ABFrame
