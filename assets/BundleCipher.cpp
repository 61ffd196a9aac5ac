/*
 * Applies one set of key material to whole buffers. The constructor decodes and checks the
 * settings, so the later const calls can rely on a 16-byte IV and a marker that is not empty. Each
 * call gets its key from the password and the salt through the shared key cache and leaves the
 * cipher work to AesCbc.
 */
#include "assets/BundleCipher.h"

#include <algorithm>

#include "assets/AesCbc.h"
#include "assets/Base64.h"
#include "assets/DerivedKeyCache.h"
#include "support/lang/Exceptions.h"

namespace BrimelFrame::ABFrame {
namespace {

// Swaps the decoder's error for one that names the setting at fault.
std::vector<uint8_t> DecodeSetting(const std::string& text, const char* name) {
  try {
    return Base64::Decode(text);
  } catch (const support::lang::FormatError&) {
    throw support::lang::ArgumentError(std::string("AssetCryptoSettings.") + name + " is not Base64");
  }
}

}  // namespace

BundleCipher::BundleCipher(const AssetCryptoSettings& settings)
    : salt_(DecodeSetting(settings.Salt, "Salt")), iv_(DecodeSetting(settings.IV, "IV")), marker_(settings.Marker) {
  if (iv_.size() != AesCbc::kBlockBytes)
    throw support::lang::ArgumentError("AssetCryptoSettings.IV must decode to 16 bytes");
  if (marker_.empty()) throw support::lang::ArgumentError("AssetCryptoSettings.Marker must not be empty");
}

bool BundleCipher::StartsWithMarker(std::span<const uint8_t> bytes) const {
  // The size test must come first, as std::equal reads as many bytes as the marker has. The cast
  // matters where char is signed: byte 0xE6 would otherwise compare as -26 against 230.
  return bytes.size() >= marker_.size() && std::equal(marker_.begin(), marker_.end(), bytes.begin(),
                                                      [](char m, uint8_t b) { return static_cast<uint8_t>(m) == b; });
}

std::vector<uint8_t> BundleCipher::Encrypt(std::span<const uint8_t> plain, std::string_view password) const {
  if (plain.empty()) throw support::lang::ArgumentError(std::string(kEmptyPlainText));
  return AesCbc::Encrypt(KeyFor(password), iv_, plain);
}

// Expects the cipher text alone; for a stored file the caller must first skip Marker().size()
// bytes.
std::vector<uint8_t> BundleCipher::Decrypt(std::span<const uint8_t> cipher, std::string_view password) const {
  if (cipher.empty()) throw support::lang::ArgumentError(std::string(kEmptyCipherText));
  return AesCbc::Decrypt(KeyFor(password), iv_, cipher);
}

std::vector<uint8_t> BundleCipher::EncryptFileContent(std::span<const uint8_t> plain, std::string_view password) const {
  // With the 13-byte default marker, 20 plain bytes become 13 + 32 = 45 bytes.
  const std::vector<uint8_t> cipher = Encrypt(plain, password);
  std::vector<uint8_t> content(marker_.begin(), marker_.end());
  content.insert(content.end(), cipher.begin(), cipher.end());
  return content;
}

std::vector<uint8_t> BundleCipher::KeyFor(std::string_view password) const {
  // Checked before the cache is asked, so no key is ever derived from an empty password.
  if (password.empty()) throw support::lang::ArgumentError(std::string(kEmptyKey));
  return DerivedKeyCache::Shared().KeyFor(password, salt_, AesCbc::kKeyBytes);
}

}  // namespace BrimelFrame::ABFrame
