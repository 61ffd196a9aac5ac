#pragma once
// One catalogue entry (BrimelFrame.ABFrame.ABBase): an asset, the bundle holding it and the
// bundles that bundle depends on. The platform's texts may be null, which is kept apart from the
// empty text so that a stream reads to its values and writes back to its bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace assets::tables {

// Texts of a list, any of which may be null.
using TextList = std::vector<std::optional<std::string>>;

struct ABBase {
  std::optional<std::string> Path;  // none: a null text
  uint32_t Crc = 0;
  std::optional<std::string> ABName;
  std::optional<std::string> AssetName;
  std::optional<TextList> ABDependences;  // none: a null list

  bool operator==(const ABBase&) const = default;
};

}  // namespace assets::tables
