#pragma once
// Reads the trust settings from the built-in resources only: content that arrives later (bundles,
// the content network) cannot add a key or lower the minimum version. A missing asset or a key
// that does not read is logged; what remains trusts fewer keys, never more.

#include "runtime/hotrt/HotUpdateTrustAsset.h"
#include "runtime/hotrt/TrustSettings.h"

namespace runtime::hotrt {

class BuiltInTrust {
 public:
  BuiltInTrust() = delete;

  static TrustSettings Load();
  static TrustSettings FromAsset(const HotUpdateTrustAsset& asset);
};

}  // namespace runtime::hotrt
