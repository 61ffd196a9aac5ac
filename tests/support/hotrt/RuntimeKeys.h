/*
 * Generates fresh key pairs and builds from them both signed envelopes and a verifier whose trust
 * holds the matching public key. Headers and verifier take the same host ABI id, so the two sides
 * agree.
 */
#pragma once
// A throw-away signing key and the trust that accepts it, as a runtime under test is built with.

#include <string>

#include "support/hotrt/Ed25519PrivateKey.h"
#include "support/hotrt/EnvelopeFormat.h"
#include "support/hotrt/EnvelopeVerifier.h"
#include "support/hotrt/EnvelopeWriter.h"
#include "support/hotrt/HostAbi.h"

namespace vostre::test {

struct RuntimeKeys {
  support::hotrt::Ed25519PrivateKey key = support::hotrt::Ed25519PrivateKey::Generate();
  // Never added to the trust that Verifier builds, so it can sign what should be refused.
  support::hotrt::Ed25519PrivateKey stranger = support::hotrt::Ed25519PrivateKey::Generate();

  support::hotrt::EnvelopeVerifier Verifier(int64_t minimumVersion = 0) const {
    support::hotrt::TrustSettings trust;
    trust.trustedKeys.emplace(key.PublicKey().KeyId(), key.PublicKey());
    trust.minimumVersion = minimumVersion;
    return support::hotrt::EnvelopeVerifier(trust, std::string(support::hotrt::HostAbi::Id()));
  }

  support::hotrt::EnvelopeHeader Header(std::string kind, std::string name) const {
    // Names the signing key by the same id under which Verifier stores its public key.
    return {std::move(kind), std::move(name), std::string(support::hotrt::HostAbi::Id()), 1, key.PublicKey().KeyId()};
  }

  std::vector<uint8_t> Module(const std::string& name, std::span<const uint8_t> payload) const {
    return support::hotrt::EnvelopeWriter::Write(Header("assembly", name), payload, key);
  }
};

}  // namespace vostre::test
