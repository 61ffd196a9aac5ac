/*
 * Turns a whole buffer into AES-256-CBC cipher text or back. Both public calls go through Run,
 * which checks the sizes, starts an OpenSSL context for the wanted direction, feeds the input in
 * pieces and leaves the padding to the final call. Runs share only the fetched cipher description;
 * each has its own context and output buffer.
 */
#include "assets/AesCbc.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "assets/CryptographicError.h"

namespace BrimelFrame::ABFrame {
namespace {

// EVP counts in int; big buffers go through in pieces.
constexpr size_t kPiece = 1u << 26;

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// Fetched once: the built-in EVP_aes_256_cbc() makes OpenSSL look the implementation up again on
// every start, under its locks. Kept for the process, so never freed.
const EVP_CIPHER* Aes256Cbc() {
  // A function-local static, so the first caller does the fetch and callers arriving meanwhile
  // wait for it.
  static const EVP_CIPHER* const cipher = [] {
    const EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    return fetched ? fetched : EVP_aes_256_cbc();
  }();
  return cipher;
}

std::vector<uint8_t> Run(std::span<const uint8_t> key, std::span<const uint8_t> iv, std::span<const uint8_t> input,
                         bool encrypt) {
  // OpenSSL gets bare pointers and reads 32 key and 16 IV bytes whatever the spans hold, so both
  // sizes must be checked first.
  if (key.size() != AesCbc::kKeyBytes)
    throw CryptographicError("Specified key is not a valid size for this algorithm.");
  if (iv.size() != AesCbc::kBlockBytes)
    throw CryptographicError("Specified initialization vector (IV) does not match the block size for this algorithm.");
  // Encryption pads, so only decryption needs whole blocks. Empty cipher text passes here and
  // fails at the final step.
  if (!encrypt && input.size() % AesCbc::kBlockBytes != 0)
    throw CryptographicError("The input data is not a complete block.");

  std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> context(EVP_CIPHER_CTX_new());
  if (!context ||
      EVP_CipherInit_ex(context.get(), Aes256Cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
    throw CryptographicError("AES cipher could not be started");

  // The spare block leaves room for the padding, which adds 1 to 16 bytes.
  std::vector<uint8_t> output(input.size() + AesCbc::kBlockBytes);
  size_t written = 0;
  for (size_t at = 0; at < input.size(); at += kPiece) {
    const size_t piece = std::min(kPiece, input.size() - at);
    int got = 0;
    // The context carries the chaining from piece to piece, so the result equals that of one big
    // call.
    if (EVP_CipherUpdate(context.get(), output.data() + written, &got, input.data() + at, static_cast<int>(piece)) != 1)
      throw CryptographicError("AES cipher failed");
    written += static_cast<size_t>(got);
  }
  int last = 0;
  if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
    throw CryptographicError(encrypt ? "AES cipher failed" : "Padding is invalid and cannot be removed.");
  // Cuts the buffer to what was produced: 20 plain bytes get a 36-byte buffer and give 16 + 16 =
  // 32; decrypting those gives 16 + 4 = 20.
  output.resize(written + static_cast<size_t>(last));
  return output;
}

}  // namespace

std::vector<uint8_t> AesCbc::Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                     std::span<const uint8_t> plain) {
  return Run(key, iv, plain, true);
}

std::vector<uint8_t> AesCbc::Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                     std::span<const uint8_t> cipher) {
  return Run(key, iv, cipher, false);
}

}  // namespace BrimelFrame::ABFrame
