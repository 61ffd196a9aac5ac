#pragma once
// The signed envelope around a hot-update module or an AOT metadata image:
//   offset 0      8 bytes  magic "VHOTMOD1"
//   offset 8      4 bytes  H, header length, little-endian
//   offset 12     H bytes  UTF-8 JSON header {"kind","name","host_abi","version","key_id"}
//   offset 12+H   8 bytes  P, payload length, little-endian
//   offset 20+H   P bytes  payload
//   offset 20+H+P 64 bytes Ed25519 signature over bytes [0, 20+H+P)
// Nothing may follow the signature.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace runtime::hotrt {

struct EnvelopeFormat {
  static constexpr std::string_view kMagic = "VHOTMOD1";
  static constexpr size_t kMagicSize = 8;
  static constexpr size_t kHeaderLengthSize = 4;
  static constexpr size_t kPayloadLengthSize = 8;
  static constexpr size_t kSignatureSize = 64;
  // A header is a handful of short fields; a module is a few megabytes.
  static constexpr uint32_t kMaxHeaderSize = 64 * 1024;
  static constexpr uint64_t kMaxPayloadSize = uint64_t{256} * 1024 * 1024;

  static constexpr std::string_view kKindAssembly = "assembly";
  static constexpr std::string_view kKindAotImage = "aot-image";
};

}  // namespace runtime::hotrt
