#pragma once
// One catalogue entry (BrimelFrame.ABFrame.ABBase): an asset, the bundle holding it and the
// bundles that bundle depends on.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace assets::tables {

struct ABBase {
  std::string Path;
  uint32_t Crc = 0;
  std::string ABName;
  std::string AssetName;
  std::optional<std::vector<std::string>> ABDependences;  // none: a null list

  bool operator==(const ABBase&) const = default;
};

}  // namespace assets::tables
