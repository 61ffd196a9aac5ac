/*
 * Matches a parsed envelope against what the caller expects and what this host trusts, then
 * verifies its signature. The first step compares header fields that nothing has authenticated
 * yet, so passing it proves nothing about origin. Callers using the two steps separately must not
 * act on the payload as trusted until CheckSignature() has returned.
 */
#include "runtime/hotrt/EnvelopeVerifier.h"

#include <algorithm>

#include "runtime/hotrt/HotModuleError.h"

namespace runtime::hotrt {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

// The result holds views into the given bytes, so these must stay alive and unchanged while it is
// used.
Envelope EnvelopeVerifier::Verify(std::span<const uint8_t> bytes, const EnvelopeExpectation& expected) const {
  Envelope envelope = CheckBeforeSignature(bytes, expected);
  CheckSignature(envelope, expected);
  return envelope;
}

Envelope EnvelopeVerifier::CheckBeforeSignature(std::span<const uint8_t> bytes, const EnvelopeExpectation& expected) const {
  Envelope envelope = Envelope::Parse(bytes);
  const EnvelopeHeader& header = envelope.header;
  if (header.kind != expected.kind) {
    throw HotModuleError(HotRefusal::WrongKind, "envelope of kind " + Quoted(header.kind) + ", not " + Quoted(expected.kind));
  }
  // An empty list of names matches nothing, so such an expectation refuses every envelope.
  if (std::find(expected.names.begin(), expected.names.end(), header.name) == expected.names.end()) {
    std::string wanted;
    for (const auto& name : expected.names) wanted += (wanted.empty() ? "" : ", ") + Quoted(name);
    throw HotModuleError(HotRefusal::WrongName, "envelope for " + Quoted(header.name) + ", not " + wanted);
  }
  if (header.host_abi != hostAbi_) {
    throw HotModuleError(HotRefusal::WrongHostAbi,
                         "built for host ABI " + Quoted(header.host_abi) + ", this host is " + Quoted(hostAbi_));
  }
  // The header only names a key; the key itself comes from the trust settings, never from the
  // envelope.
  if (!trust_.trustedKeys.contains(header.key_id)) {
    throw HotModuleError(HotRefusal::UnknownKey, "signed with key " + Quoted(header.key_id) + ", which is not trusted");
  }
  return envelope;
}

void EnvelopeVerifier::CheckSignature(const Envelope& envelope, const EnvelopeExpectation& expected) const {
  const EnvelopeHeader& header = envelope.header;
  auto key = trust_.trustedKeys.find(header.key_id);
  // The key is looked up again because this step takes any Envelope, including one that skipped
  // the first step.
  if (key == trust_.trustedKeys.end() || !key->second.Verify(envelope.signedBytes, envelope.signature)) {
    throw HotModuleError(HotRefusal::BadSignature, "signature does not verify with key " + Quoted(header.key_id));
  }
  // Compared after the signature, when the version is known to come from the key's holder. The
  // minimum itself passes: with 5, version 5 is accepted and 4 refused.
  if (expected.minimumVersion && header.version < *expected.minimumVersion) {
    throw HotModuleError(HotRefusal::VersionTooOld, "version " + std::to_string(header.version) + " is below the minimum " +
                                                        std::to_string(*expected.minimumVersion));
  }
}

}  // namespace runtime::hotrt
