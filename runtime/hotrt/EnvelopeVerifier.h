#pragma once
// Decides whether an envelope may be used, checking in this order: sizes, magic and header;
// kind; name; host ABI id; trusted key; signature; minimum version. The first failing check
// raises HotModuleError with its own refusal.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/hotrt/Envelope.h"
#include "runtime/hotrt/TrustSettings.h"

namespace runtime::hotrt {

struct EnvelopeExpectation {
  std::string_view kind;
  std::vector<std::string> names;       // the header's name must be one of them
  std::optional<int64_t> minimumVersion;  // none: any version
};

class EnvelopeVerifier {
 public:
  EnvelopeVerifier(TrustSettings trust, std::string hostAbi) : trust_(std::move(trust)), hostAbi_(std::move(hostAbi)) {}

  // Every check, in order.
  Envelope Verify(std::span<const uint8_t> bytes, const EnvelopeExpectation& expected) const;
  // The same in two steps, so that work on the payload that maps nothing may go on while the
  // signature is checked: first sizes, magic, header, kind, name, host ABI id and trusted key...
  Envelope CheckBeforeSignature(std::span<const uint8_t> bytes, const EnvelopeExpectation& expected) const;
  // ...then the signature and the minimum version.
  void CheckSignature(const Envelope& envelope, const EnvelopeExpectation& expected) const;

  const TrustSettings& Trust() const { return trust_; }
  const std::string& HostAbi() const { return hostAbi_; }

 private:
  TrustSettings trust_;
  std::string hostAbi_;
};

}  // namespace runtime::hotrt
