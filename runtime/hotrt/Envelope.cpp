/*
 * Splits the bytes of a signed envelope into header, payload, signed range and signature in one
 * forward pass. A cursor moves past each part only once that part is known to fit, so it never
 * exceeds the size and the subtractions cannot wrap. Only the header is copied out; the other
 * parts are views of the input, which must outlive them.
 */
#include "runtime/hotrt/Envelope.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "runtime/hotrt/EnvelopeFormat.h"
#include "runtime/hotrt/HotModuleError.h"
#include "support/lang/ByteView.h"

namespace runtime::hotrt {
namespace {

uint64_t ReadLittleEndian(std::span<const uint8_t> bytes) {
  uint64_t value = 0;
  // Runs from the last byte, the most significant, to the first: bytes 02 01 give 1, then 1 * 256
  // + 2 = 258.
  for (size_t i = bytes.size(); i-- > 0;) value = (value << 8) | bytes[i];
  return value;
}

[[noreturn]] void Truncated(size_t size, const std::string& what) {
  throw HotModuleError(HotRefusal::Truncated, "envelope truncated: " + std::to_string(size) + " bytes end inside the " + what);
}

}  // namespace

Envelope Envelope::Parse(std::span<const uint8_t> bytes) {
  using F = EnvelopeFormat;
  const size_t size = bytes.size();
  if (size < F::kMagicSize) Truncated(size, "magic");
  if (!std::equal(F::kMagic.begin(), F::kMagic.end(), bytes.begin())) {
    throw HotModuleError(HotRefusal::BadMagic, "not a signed envelope (bad magic)");
  }
  size_t at = F::kMagicSize;
  if (size - at < F::kHeaderLengthSize) Truncated(size, "header length");
  const uint64_t headerSize = ReadLittleEndian(bytes.subspan(at, F::kHeaderLengthSize));
  at += F::kHeaderLengthSize;
  // Tested before the remaining size, so an absurd length is reported as HeaderTooLarge and not as
  // Truncated.
  if (headerSize > F::kMaxHeaderSize) {
    throw HotModuleError(HotRefusal::HeaderTooLarge, "envelope header of " + std::to_string(headerSize) +
                                                         " bytes exceeds the limit of " + std::to_string(F::kMaxHeaderSize));
  }
  if (size - at < headerSize) Truncated(size, "header");
  const auto headerBytes = bytes.subspan(at, headerSize);
  at += headerSize;
  if (size - at < F::kPayloadLengthSize) Truncated(size, "payload length");
  const uint64_t payloadSize = ReadLittleEndian(bytes.subspan(at, F::kPayloadLengthSize));
  at += F::kPayloadLengthSize;
  if (payloadSize > F::kMaxPayloadSize) {
    throw HotModuleError(HotRefusal::PayloadTooLarge, "envelope payload of " + std::to_string(payloadSize) +
                                                          " bytes exceeds the limit of " + std::to_string(F::kMaxPayloadSize));
  }
  if (size - at < payloadSize) Truncated(size, "payload");
  const auto payload = bytes.subspan(at, payloadSize);
  at += payloadSize;
  if (size - at < F::kSignatureSize) Truncated(size, "signature");
  if (size - at > F::kSignatureSize) {
    throw HotModuleError(HotRefusal::TrailingBytes,
                         "envelope has " + std::to_string(size - at - F::kSignatureSize) + " bytes after the signature");
  }
  Envelope envelope;
  // The JSON is parsed only after the whole layout holds, so a cut-off envelope is reported as
  // Truncated even if its header is bad too.
  envelope.header = EnvelopeHeader::FromJson(support::lang::AsText(headerBytes));
  envelope.payload = payload;
  // The cursor now stands at the signature. A header of 100 bytes and a payload of 1000 put it at
  // 12 + 100 + 8 + 1000 = 1120, in an envelope of 1184 bytes.
  envelope.signedBytes = bytes.first(at);
  envelope.signature = bytes.subspan(at, F::kSignatureSize);
  return envelope;
}

}  // namespace runtime::hotrt
