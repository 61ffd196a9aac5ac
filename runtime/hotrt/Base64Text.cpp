/*
 * Converts between bytes and padded Base64 with OpenSSL's block functions. Decoding checks each
 * character first, since EVP_DecodeBlock alone would accept surrounding white space.
 */
#include "runtime/hotrt/Base64Text.h"

#include <openssl/evp.h>

#include "support/lang/ByteView.h"

namespace runtime::hotrt {
namespace {

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64Text::Encode(std::span<const uint8_t> bytes) {
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  const int written = EVP_EncodeBlock(support::lang::AsWritableBytes(text).data(), bytes.data(), static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(written));
  return text;
}

std::optional<std::vector<uint8_t>> Base64Text::Decode(std::string_view text) {
  if (text.size() % 4 != 0 || text.size() > (1u << 20)) return std::nullopt;
  size_t padding = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Padding counts only in the last two places, and a "=" before the last character needs
    // another after it: "QQ==" passes, "QQ=A" does not.
    if (c == '=' && i + 2 >= text.size() && (i + 1 == text.size() || text[i + 1] == '=')) {
      ++padding;
    } else if (!IsAlphabet(c) || padding > 0) {
      return std::nullopt;
    }
  }
  std::vector<uint8_t> bytes(text.size() / 4 * 3);
  const int size = EVP_DecodeBlock(bytes.data(), support::lang::AsBytes(text).data(), static_cast<int>(text.size()));
  if (size < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes: "QQ==" gives 3, less 2, leaving 1.
  bytes.resize(static_cast<size_t>(size) - padding);
  return bytes;
}

}  // namespace runtime::hotrt
