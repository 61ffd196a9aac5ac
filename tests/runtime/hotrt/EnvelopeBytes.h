#pragma once
// Builds envelopes for the tests, including malformed ones whose header text is given verbatim.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/writers/Ed25519PrivateKey.h"
#include "runtime/hotrt/EnvelopeFormat.h"
#include "runtime/hotrt/EnvelopeHeader.h"

namespace vostre::test {

inline void AppendLittleEndian(std::vector<uint8_t>& out, uint64_t value, size_t size) {
  for (size_t i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A correctly framed and signed envelope around any header text.
inline std::vector<uint8_t> SignedEnvelope(std::string_view headerText, std::span<const uint8_t> payload,
                                           const runtime::hotrt::Ed25519PrivateKey& key) {
  using F = runtime::hotrt::EnvelopeFormat;
  std::vector<uint8_t> out(F::kMagic.begin(), F::kMagic.end());
  AppendLittleEndian(out, headerText.size(), F::kHeaderLengthSize);
  out.insert(out.end(), headerText.begin(), headerText.end());
  AppendLittleEndian(out, payload.size(), F::kPayloadLengthSize);
  out.insert(out.end(), payload.begin(), payload.end());
  const auto signature = key.Sign(out);
  out.insert(out.end(), signature.begin(), signature.end());
  return out;
}

inline std::vector<uint8_t> Bytes(std::string_view text) { return std::vector<uint8_t>(text.begin(), text.end()); }

}  // namespace vostre::test
