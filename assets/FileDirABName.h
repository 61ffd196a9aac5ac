#pragma once
// One build rule of ABConfig: an asset folder and the bundle (or tag) it becomes.

#include <string>

#include "assets/ABAssetType.h"

namespace BrimelFrame::ABFrame {

struct FileDirABName {
  std::string Path;                        // edited with a folder picker (FolderSelectAttribute)
  std::string Tag;                         // forced to lower case in the editor (LowercaseTextAttribute)
  ABAssetType AssetType = ABAssetType::SingleFloder;  // edited with ABAssetTypeAttribute
  bool NeedCheckRepeatAssetsName = false;  // asset names inside the rule must be unique
  std::string Desc;

  bool operator==(const FileDirABName&) const = default;
};

}  // namespace BrimelFrame::ABFrame
