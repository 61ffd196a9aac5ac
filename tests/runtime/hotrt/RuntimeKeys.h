/*
 * Supplies matching pieces for the runtime tests: a verifier that trusts one fresh key, and
 * headers and envelopes naming and signed with that same key. Header and verifier use the same
 * host ABI id, so an unmodified module passes the trust checks.
 */
#pragma once
// A throw-away signing key and the trust that accepts it, as a runtime under test is built with.

#include <string>

#include "tools/content/writers/Ed25519PrivateKey.h"
#include "runtime/hotrt/EnvelopeFormat.h"
#include "runtime/hotrt/EnvelopeVerifier.h"
#include "tools/content/writers/EnvelopeWriter.h"
#include "runtime/hotrt/HostAbi.h"

namespace vostre::test {

struct RuntimeKeys {
  runtime::hotrt::Ed25519PrivateKey key = runtime::hotrt::Ed25519PrivateKey::Generate();
  // Never added to the trust, so tests can sign with it what must be refused.
  runtime::hotrt::Ed25519PrivateKey stranger = runtime::hotrt::Ed25519PrivateKey::Generate();

  runtime::hotrt::EnvelopeVerifier Verifier(int64_t minimumVersion = 0) const {
    runtime::hotrt::TrustSettings trust;
    trust.trustedKeys.emplace(key.PublicKey().KeyId(), key.PublicKey());
    trust.minimumVersion = minimumVersion;
    return runtime::hotrt::EnvelopeVerifier(trust, std::string(runtime::hotrt::HostAbi::Id()));
  }

  // The version is fixed at 1: a verifier with minimum 0 accepts it, one with minimum 5 finds it
  // too old.
  runtime::hotrt::EnvelopeHeader Header(std::string kind, std::string name) const {
    return {std::move(kind), std::move(name), std::string(runtime::hotrt::HostAbi::Id()), 1, key.PublicKey().KeyId()};
  }

  std::vector<uint8_t> Module(const std::string& name, std::span<const uint8_t> payload) const {
    return runtime::hotrt::EnvelopeWriter::Write(Header("assembly", name), payload, key);
  }
};

}  // namespace vostre::test
