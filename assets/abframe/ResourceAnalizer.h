#pragma once
// Hooks for a load analysis that this build does not run: the typed load reports every record it
// loads and the game manager asks for a save, and nothing is collected or written.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/abframe/ResourceItem.h"

namespace BrimelFrame::ABFrame {

struct ABAssetInfo {
  std::string ABName;
  std::set<std::string> AssetInfo;
};

struct AnalizerInfo {
  std::set<std::string> AllLoadedAssetName;
  std::set<std::string> AllLoadedAB;
  std::vector<ABAssetInfo> mABAssetInfos;
};

class ResourceAnalizer {
 public:
  ResourceAnalizer() = delete;

  static AnalizerInfo& mAnalizerInfo() {
    static AnalizerInfo info;
    return info;
  }
  static void AnalizeABInfo(const std::shared_ptr<ResourceItem>&) {}
  static void SaveAnalizerInfo(const std::string&) {}

 private:
  static void AddABAssetInfo(const std::shared_ptr<ResourceItem>&) {}
};

}  // namespace BrimelFrame::ABFrame
