/*
 * Registers the settings record under its type name during static initialisation, binding each
 * stored field name to the member that the asset class inherits from AssetCryptoSettings.
 */
#include "assets/AssetCryptoSettingsAsset.h"

#include "engine/assets/TypeRegistry.h"

namespace BrimelFrame::ABFrame {
namespace {

const engine::RecordRegistration<AssetCryptoSettingsAsset> registration(
    std::string(AssetCryptoSettings::kTypeName), [](auto& r) {
      r.Field("CommonKey", &AssetCryptoSettings::CommonKey)
          .Field("Salt", &AssetCryptoSettings::Salt)
          .Field("IV", &AssetCryptoSettings::IV)
          .Field("Marker", &AssetCryptoSettings::Marker);
    });

}  // namespace
}  // namespace BrimelFrame::ABFrame
