#pragma once
// The built-in settings asset "HotUpdateTrust": the public keys whose signatures the runtime
// accepts (raw Ed25519 keys in Base64 by key id) and the lowest module version it loads.
//   {"type": "Vostre.HotUpdateTrust",
//    "value": {"TrustedKeys": {"3f2a...": "q1Vb...="}, "MinimumVersion": 0}}

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/SettingsAsset.h"

namespace runtime::hotrt {

class HotUpdateTrustAsset : public engine::SettingsAsset {
 public:
  static constexpr std::string_view kTypeName = "Vostre.HotUpdateTrust";
  static constexpr std::string_view kResourceName = "HotUpdateTrust";

  std::map<std::string, std::string> TrustedKeys;
  int64_t MinimumVersion = 0;
};

}  // namespace runtime::hotrt
