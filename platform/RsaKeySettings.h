#pragma once
// The signing keys of the store's coupon service: build settings of the build that talks to it, never
// literals in code and never logged. Base64 DER: the private key as PKCS#8, the public key as SPKI.

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

struct RsaKeySettings {
  std::string PrivateKey;
  std::string PublicKey;
};

inline void from_json(const nlohmann::json& j, RsaKeySettings& settings) {
  settings.PrivateKey = j.value("PrivateKey", std::string());
  settings.PublicKey = j.value("PublicKey", std::string());
}

}  // namespace platform
