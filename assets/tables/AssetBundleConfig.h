#pragma once
// The bundle catalogue (BrimelFrame.ABFrame.AssetBundleConfig) and its stream form. `ABList` is a
// plain field; the entries' members are auto-properties stored in their backing fields.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "support/nrbf/Value.h"
#include "assets/tables/ABBase.h"

namespace assets::tables {

using support::nrbf::Value;

struct AssetBundleConfig {
  std::optional<std::vector<ABBase>> ABList;  // none: a null or missing list

  bool operator==(const AssetBundleConfig&) const = default;
};

// None when the stream's root is not a catalogue. Raises NrbfError when the stream cannot be read
// or an entry is malformed.
std::optional<AssetBundleConfig> ReadAssetBundleConfig(std::span<const uint8_t> stream);
// The same for a root already read; none when it is not a catalogue.
std::optional<AssetBundleConfig> ToAssetBundleConfig(const Value& root);
// Equal texts are written once and referred to after.
std::vector<uint8_t> WriteAssetBundleConfig(const AssetBundleConfig& config);

}  // namespace assets::tables
