#pragma once
// The Samsung-store build's settings for the coupon service's login/logout report: where it is, the
// app's application number there (11 decimal digits) and the signing key. Build settings, never
// literals in code; the key and the number are never logged. Empty in every other build, where the
// report does nothing anyway. Main thread only.

#include <string>

#include "platform/RsaKeySettings.h"

namespace Vostrelin {

struct SamsungStoreSettings {
  static constexpr const char* kPackageIdentifier = "com.kelvora.sornelwicket.samsung";

  std::string couponHost;  // scheme and host, without a trailing "/"
  std::string applyNo;
  platform::RsaKeySettings signingKey;  // only the private key is used

  static SamsungStoreSettings& Current();
};

}  // namespace Vostrelin
