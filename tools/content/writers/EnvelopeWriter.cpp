/*
 * Builds the envelope front to back in one buffer: magic, header length, JSON header, payload
 * length, payload, signature. Both size limits are checked before anything is appended.
 */
#include "tools/content/writers/EnvelopeWriter.h"

#include "runtime/hotrt/EnvelopeFormat.h"
#include "support/lang/Exceptions.h"

namespace runtime::hotrt {
namespace {

// Lowest byte first: 300 with size 4 gives 2C 01 00 00. A size above 8 would shift past the 64-bit
// value.
void AppendLittleEndian(std::vector<uint8_t>& out, uint64_t value, size_t size) {
  for (size_t i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> EnvelopeWriter::Write(const EnvelopeHeader& header, std::span<const uint8_t> payload,
                                           const Ed25519PrivateKey& key) {
  using F = EnvelopeFormat;
  const std::string json = header.ToJson();
  if (json.size() > F::kMaxHeaderSize) throw support::lang::ArgumentError("envelope header too large");
  if (payload.size() > F::kMaxPayloadSize) throw support::lang::ArgumentError("envelope payload too large");
  std::vector<uint8_t> out;
  out.reserve(F::kMagicSize + F::kHeaderLengthSize + json.size() + F::kPayloadLengthSize + payload.size() + F::kSignatureSize);
  out.insert(out.end(), F::kMagic.begin(), F::kMagic.end());
  AppendLittleEndian(out, json.size(), F::kHeaderLengthSize);
  out.insert(out.end(), json.begin(), json.end());
  AppendLittleEndian(out, payload.size(), F::kPayloadLengthSize);
  out.insert(out.end(), payload.begin(), payload.end());
  // Signs everything appended so far, magic and lengths included, so this must stay after the
  // payload and before the signature is appended.
  const auto signature = key.Sign(out);
  out.insert(out.end(), signature.begin(), signature.end());
  return out;
}

}  // namespace runtime::hotrt
