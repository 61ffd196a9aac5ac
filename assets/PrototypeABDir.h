#pragma once
// A folder of object templates that the build turns into bundles. Records are the same folder,
// and so equal, when their paths are equal; tag and kind do not count.

#include <string>

#include "assets/ABAssetType.h"

namespace BrimelFrame::ABFrame {

struct PrototypeABDir {
  std::string Path;
  ABAssetType AssetType = ABAssetType::SingleFile;
  std::string Tag;

  // False for a missing record.
  bool Equals(const PrototypeABDir* other) const { return other && other->Path == Path; }
  bool operator==(const PrototypeABDir& other) const { return Equals(&other); }
};

}  // namespace BrimelFrame::ABFrame
