/*
 * Signs and verifies text with RSA over an MD5 digest, taking keys and signatures as Base64. Both
 * directions decode the key text to DER, let OpenSSL parse it and pass the result through
 * CheckedRsa before use. Key problems surface as RsaKeyError, and OpenSSL's per-thread error queue
 * is emptied so that old entries do not confuse later calls.
 */
#include "platform/RSATool.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/Base64.h"
#include "engine/core/Log.h"

namespace platform {
namespace {

using Base64 = BrimelFrame::ABFrame::Base64;

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Context = std::unique_ptr<EVP_MD_CTX, ContextFree>;

// Bounds the key text: an RSA key of 16384 bits stays far below it.
constexpr std::size_t kMaxKeyText = 16 * 1024;

// Gives the DER bytes or throws; the length bound is checked before decoding and also keeps the
// later cast to long in range.
std::vector<uint8_t> DecodeKey(std::string_view text, const char* what) {
  if (text.size() > kMaxKeyText) throw RsaKeyError(std::string(what) + " is too long");
  try {
    auto der = Base64::Decode(text);
    if (der.empty()) throw RsaKeyError(std::string(what) + " is empty");
    return der;
  } catch (const support::lang::FormatError&) {
    throw RsaKeyError(std::string(what) + " is not Base64");
  }
}

// Takes ownership of key, so a key of another type is freed when the exception leaves. The null
// check comes first because the type query needs a real key.
Key CheckedRsa(EVP_PKEY* key, const char* what) {
  ERR_clear_error();
  if (key == nullptr) throw RsaKeyError(std::string(what) + " does not decode");
  Key owned(key);
  if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) throw RsaKeyError(std::string(what) + " is not an RSA key");
  return owned;
}

Key PrivateKey(std::string_view text) {
  const auto der = DecodeKey(text, "the private key");
  // The d2i functions advance the pointer they are given, so they get a copy and der keeps its own
  // start.
  const unsigned char* cursor = der.data();
  EVP_PKEY* key = d2i_AutoPrivateKey(nullptr, &cursor, static_cast<long>(der.size()));
  return CheckedRsa(key, "the private key");
}

Key PublicKey(std::string_view text) {
  const auto der = DecodeKey(text, "the public key");
  const unsigned char* cursor = der.data();
  EVP_PKEY* key = d2i_PUBKEY(nullptr, &cursor, static_cast<long>(der.size()));
  return CheckedRsa(key, "the public key");
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

std::string RSATool::Sign(std::string_view content, std::string_view privateKeyBase64Pkcs8) {
  const Key key = PrivateKey(privateKeyBase64Pkcs8);
  const Context context(EVP_MD_CTX_new());
  std::size_t length = 0;
  // With no output buffer, EVP_DigestSign only reports the largest signature size, 256 bytes for a
  // 2048-bit key.
  if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_md5(), nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), nullptr, &length, Bytes(content), content.size()) != 1) {
    ERR_clear_error();
    throw RsaKeyError("MD5withRSA signing is not available for this key");
  }
  std::vector<uint8_t> signature(length);
  if (EVP_DigestSign(context.get(), signature.data(), &length, Bytes(content), content.size()) != 1) {
    ERR_clear_error();
    throw RsaKeyError("MD5withRSA signing failed");
  }
  // The second call sets length to the bytes really written, which may be fewer than the first one
  // announced.
  signature.resize(length);
  return Base64::Encode(signature);
}

// Turns only RsaKeyError into an empty result; other exceptions, such as a failed allocation,
// still reach the caller.
std::optional<std::string> RSATool::TrySign(std::string_view content, std::string_view privateKeyBase64Pkcs8) {
  try {
    return Sign(content, privateKeyBase64Pkcs8);
  } catch (const RsaKeyError& error) {
    engine::Log::Error(std::string("RSATool.Sign failed: ") + error.what());
    return std::nullopt;
  }
}

bool RSATool::Verify(std::string_view content, std::string_view signBase64,
                     std::string_view publicKeyBase64Spki) const {
  // An unusable key throws, whereas a signature that is not Base64 is simply a failed verification
  // and returns false.
  const Key key = PublicKey(publicKeyBase64Spki);
  std::vector<uint8_t> signature;
  try {
    signature = Base64::Decode(signBase64);
  } catch (const support::lang::FormatError&) {
    return false;
  }
  const Context context(EVP_MD_CTX_new());
  if (!context || EVP_DigestVerifyInit(context.get(), nullptr, EVP_md5(), nullptr, key.get()) != 1) {
    ERR_clear_error();
    throw RsaKeyError("MD5withRSA verification is not available for this key");
  }
  const int verdict =
      EVP_DigestVerify(context.get(), signature.data(), signature.size(), Bytes(content), content.size());
  ERR_clear_error();
  // OpenSSL gives 1 for a match, 0 for a mismatch and possibly a negative value for other errors,
  // so a plain test for non-zero would accept an error.
  return verdict == 1;
}

}  // namespace platform
