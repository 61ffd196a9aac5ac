#pragma once
// Makes a signed envelope (layout in EnvelopeFormat.h). The header is written as given; callers
// normally set key_id to the signing key's KeyId().

#include <cstdint>
#include <span>
#include <vector>

#include "tools/content/writers/Ed25519PrivateKey.h"
#include "runtime/hotrt/EnvelopeHeader.h"

namespace runtime::hotrt {

class EnvelopeWriter {
 public:
  EnvelopeWriter() = delete;

  // Raises support::lang::ArgumentError when the header or payload exceeds the format's limits.
  static std::vector<uint8_t> Write(const EnvelopeHeader& header, std::span<const uint8_t> payload,
                                    const Ed25519PrivateKey& key);
};

}  // namespace runtime::hotrt
