#pragma once
// An envelope split into its parts, with sizes checked and the header parsed, but not yet trusted:
// EnvelopeVerifier decides that. The spans point into the bytes given to Parse.

#include <cstdint>
#include <span>

#include "runtime/hotrt/EnvelopeHeader.h"

namespace runtime::hotrt {

struct Envelope {
  EnvelopeHeader header;
  std::span<const uint8_t> payload;
  std::span<const uint8_t> signedBytes;  // everything before the signature
  std::span<const uint8_t> signature;

  // Raises HotModuleError: Truncated, BadMagic, HeaderTooLarge, PayloadTooLarge, TrailingBytes or
  // BadHeader. Lengths are checked against what is left before any arithmetic can overflow.
  static Envelope Parse(std::span<const uint8_t> bytes);
};

}  // namespace runtime::hotrt
