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
// or an entry is malformed. A stream of the formatter's usual shape is read straight into the
// records; any other is read by the generic reader and mapped (ToAssetBundleConfig).
std::optional<AssetBundleConfig> ReadAssetBundleConfig(std::span<const uint8_t> stream);
// The straight reading alone: the catalogue of a stream of the usual shape, none for any other
// stream (which the generic reader reads to its records or refuses).
std::optional<AssetBundleConfig> ReadStreamedAssetBundleConfig(std::span<const uint8_t> stream);
// The same for a root already read; none when it is not a catalogue.
std::optional<AssetBundleConfig> ToAssetBundleConfig(const Value& root);
// Equal texts are written once and referred to after.
std::vector<uint8_t> WriteAssetBundleConfig(const AssetBundleConfig& config);

}  // namespace assets::tables
