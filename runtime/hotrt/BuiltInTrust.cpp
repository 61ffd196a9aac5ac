/*
 * Turns the built-in trust asset into the settings that envelope checks use. Keys are decoded one
 * by one, so a bad entry costs only itself.
 */
#include "runtime/hotrt/BuiltInTrust.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "runtime/hotrt/Base64Text.h"
#include "support/lang/Exceptions.h"

namespace runtime::hotrt {

TrustSettings BuiltInTrust::Load() {
  auto asset = engine::Resources::Load<HotUpdateTrustAsset>(HotUpdateTrustAsset::kResourceName);
  if (!asset) {
    engine::Log::Error("HotUpdateTrust: no built-in trust settings; no hot-update module will be trusted");
    // With no keys in the settings, EnvelopeVerifier refuses every envelope as UnknownKey at the
    // latest.
    return {};
  }
  return FromAsset(*asset);
}

TrustSettings BuiltInTrust::FromAsset(const HotUpdateTrustAsset& asset) {
  TrustSettings trust;
  trust.minimumVersion = asset.MinimumVersion;
  for (const auto& [id, text] : asset.TrustedKeys) {
    auto raw = Base64Text::Decode(text);
    try {
      // Raised here so that bad Base64 and a wrong key length share one handler, which logs the id
      // and goes on.
      if (!raw) throw support::lang::ArgumentError("not Base64");
      trust.trustedKeys.emplace(id, Ed25519PublicKey::FromRaw(*raw));
    } catch (const support::lang::ArgumentError& error) {
      engine::Log::Error("HotUpdateTrust: key \"" + id + "\" ignored: " + error.what());
    }
  }
  return trust;
}

}  // namespace runtime::hotrt
