#pragma once
// How a build rule cuts an asset folder into bundles.

#include <cstdint>

namespace BrimelFrame::ABFrame {

enum class ABAssetType : int32_t {
  SingleFloder = 0,
  SingleFile = 1,
  TopFloder = 2,
  EachFloder = 3,
  AtlasFile = 4,
};

}  // namespace BrimelFrame::ABFrame
