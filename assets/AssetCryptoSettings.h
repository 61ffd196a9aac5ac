#pragma once
// Key material of encrypted bundle files, a settings asset of the built-in resources. Stored and
// served files depend on these values, so the defaults are the ones every build used. None of them
// is ever written to a log.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace BrimelFrame::ABFrame {

struct AssetCryptoSettings {
  static constexpr std::string_view kResourceName = "AssetCryptoSettings";
  static constexpr std::string_view kTypeName = "BrimelFrame.ABFrame.AssetCryptoSettings";
  static constexpr std::string_view kDefaultMarker = "CnnhlkUlbhxcx";

  std::string CommonKey = "Quilbo";               // the password handed to AES as the key
  std::string Salt = "Vd3KqL8zYe5RtM1wXa6nJw==";  // Base64 of the key derivation's salt
  std::string IV = "pT7rWx2LkN9vFq4ZsB8mHg==";    // Base64 of the 16-byte initialisation vector
  std::string Marker{kDefaultMarker};             // the first bytes of every encrypted file

  bool operator==(const AssetCryptoSettings&) const = default;
};

// Members are the field names; missing ones keep their defaults; a member that is not a text raises
// support::lang::FormatError naming it (never its value).
void from_json(const nlohmann::json& json, AssetCryptoSettings& settings);
void to_json(nlohmann::json& json, const AssetCryptoSettings& settings);

}  // namespace BrimelFrame::ABFrame
