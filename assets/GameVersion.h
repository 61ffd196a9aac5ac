#pragma once
// An app version with its bundle code and patches.

#include <cstdint>
#include <string>
#include <vector>

#include "assets/Pathces.h"

namespace BrimelFrame::ABFrame {

struct GameVersion {
  std::string AppBundleName;
  int32_t BundleCode = 0;
  std::vector<ABFrame::Pathces> Pathces;

  bool operator==(const GameVersion&) const = default;
};

}  // namespace BrimelFrame::ABFrame
