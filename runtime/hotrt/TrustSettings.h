#pragma once
// Whom the runtime trusts: Ed25519 public keys by key id, and the lowest module version it takes
// (0 takes every version). Read from the built-in resources, never from downloaded content.

#include <cstdint>
#include <map>
#include <string>

#include "runtime/hotrt/Ed25519PublicKey.h"

namespace runtime::hotrt {

struct TrustSettings {
  std::map<std::string, Ed25519PublicKey, std::less<>> trustedKeys;
  int64_t minimumVersion = 0;
};

}  // namespace runtime::hotrt
