/*
 * Registers the trust settings record under its type name during static initialization, binding
 * each field name to its member.
 */
#include "runtime/hotrt/HotUpdateTrustAsset.h"

#include "engine/assets/TypeRegistry.h"

namespace runtime::hotrt {
namespace {

const engine::RecordRegistration<HotUpdateTrustAsset> registration(std::string(HotUpdateTrustAsset::kTypeName), [](auto& r) {
  r.Field("TrustedKeys", &HotUpdateTrustAsset::TrustedKeys).Field("MinimumVersion", &HotUpdateTrustAsset::MinimumVersion);
});

}  // namespace
}  // namespace runtime::hotrt
