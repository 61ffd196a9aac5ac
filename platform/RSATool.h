#pragma once
// RSASSA-PKCS1-v1_5 signatures with MD5 ("MD5withRSA") over the UTF-8 bytes of a text.
// MD5 is a weak signature hash; it stays only because the store's coupon service fixes it, and is
// not for anything new. It needs OpenSSL's default provider (a FIPS-only configuration refuses it).

#include <optional>
#include <string>
#include <string_view>

#include "support/lang/Exceptions.h"

namespace platform {

// A key that does not decode, or a signature operation OpenSSL refuses. The text names what failed,
// never the key.
class RsaKeyError : public support::lang::Exception {
 public:
  using Exception::Exception;
};

class RSATool {
 public:
  static constexpr std::string_view SignerSymbol = "MD5withRSA";

  // Base64 signature; raises RsaKeyError for a key that is not Base64 PKCS#8 of an RSA key.
  static std::string Sign(std::string_view content, std::string_view privateKeyBase64Pkcs8);
  // Sign for callers that must not fail on a bad key: the error is logged once and the result is
  // empty; nothing is retried.
  static std::optional<std::string> TrySign(std::string_view content, std::string_view privateKeyBase64Pkcs8);

  // False for a signature that does not match or does not decode; raises RsaKeyError for a key that
  // is not Base64 SPKI of an RSA key.
  bool Verify(std::string_view content, std::string_view signBase64, std::string_view publicKeyBase64Spki) const;
};

}  // namespace platform

// The name the hot-update code uses.
namespace BrimelFrame {
using platform::RSATool;
}  // namespace BrimelFrame
