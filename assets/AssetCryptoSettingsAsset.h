#pragma once
// The crypto settings as the built-in settings asset "AssetCryptoSettings"; its members are those
// of AssetCryptoSettings.

#include "assets/AssetCryptoSettings.h"
#include "engine/assets/SettingsAsset.h"

namespace BrimelFrame::ABFrame {

class AssetCryptoSettingsAsset : public engine::SettingsAsset, public AssetCryptoSettings {
 public:
  const AssetCryptoSettings& Settings() const { return *this; }
};

}  // namespace BrimelFrame::ABFrame
