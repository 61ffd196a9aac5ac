/*
 * Encodes and decodes Base64 with OpenSSL's block calls, piece by piece. Decoding first strips
 * blanks and checks the whole text, because the result's size and the padding count rely on
 * well-formed groups of four.
 */
#include "assets/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

#include "support/lang/ByteView.h"
#include "support/lang/Exceptions.h"

namespace BrimelFrame::ABFrame {
namespace {

// OpenSSL's block calls count in int; larger inputs go through in pieces of whole groups.
constexpr size_t kEncodePiece = 3u << 24;
// Piece sizes must stay multiples of 3 bytes and 4 characters; otherwise an encoded piece would
// end in "=" inside the text and a decoded one would split a group.
constexpr size_t kDecodePiece = 4u << 24;

[[noreturn]] void NotBase64() { throw support::lang::FormatError("The input is not a valid Base-64 string."); }

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text without blanks, checked: whole groups of four, at most two "=" and only at the end.
std::string Cleaned(std::string_view text) {
  std::string cleaned;
  cleaned.reserve(text.size());
  size_t padding = 0;
  // Once a "=" was seen only more "=" or blanks may follow: "QQ==" passes, "QQ=A" is refused.
  for (const char c : text) {
    if (IsSkipped(c)) continue;
    if (c == '=') {
      ++padding;
    } else if (!IsAlphabet(c) || padding > 0) {
      NotBase64();
    }
    cleaned += c;
  }
  // Catches cut-off groups such as "QQ=" and surplus padding such as "====".
  if (cleaned.size() % 4 != 0 || padding > 2) NotBase64();
  return cleaned;
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters. The NUL that
  // EVP_EncodeBlock adds after the last piece falls on the string's own terminator.
  text.resize((bytes.size() + 2) / 3 * 4);
  size_t written = 0;
  for (size_t at = 0; at < bytes.size(); at += kEncodePiece) {
    const size_t piece = std::min(kEncodePiece, bytes.size() - at);
    written += static_cast<size_t>(EVP_EncodeBlock(support::lang::AsWritableBytes(text).data() + written,
                                                   bytes.data() + at, static_cast<int>(piece)));
  }
  text.resize(written);
  return text;
}

std::vector<uint8_t> Base64::Decode(std::string_view text) {
  const std::string cleaned = Cleaned(text);
  std::vector<uint8_t> bytes(cleaned.size() / 4 * 3);
  size_t written = 0;
  for (size_t at = 0; at < cleaned.size(); at += kDecodePiece) {
    const size_t piece = std::min(kDecodePiece, cleaned.size() - at);
    const int got = EVP_DecodeBlock(bytes.data() + written, support::lang::AsBytes(cleaned).data() + at,
                                    static_cast<int>(piece));
    if (got < 0) NotBase64();
    written += static_cast<size_t>(got);
  }
  // The block decoder counts padding as zero bytes.
  size_t padding = 0;
  // "QQ==" comes back as 3 bytes, of which 3 - 2 = 1 is real. Empty text gives 0 - 0 bytes.
  for (size_t i = cleaned.size(); i > 0 && cleaned[i - 1] == '='; --i) ++padding;
  bytes.resize(written - padding);
  return bytes;
}

}  // namespace BrimelFrame::ABFrame
