#pragma once
// How the asset store loads bundles on a platform. The names are shown on the loading screen, so
// they are kept exactly as the content knows them.

#include <cstdint>
#include <string>

namespace BrimelFrame::ABFrame {

enum class AssetLoadModel : int32_t {
  EditorSumalter = 0,   // from the editor's project
  Singleton = 1,        // from the unpacked built-in archive
  HotSingletonFix = 2,  // built-in archive plus hot-fix downloads
  AllCDN = 3,           // wholly from the content network
};

// "EditorSumalter", "Singleton", "HotSingletonFix", "AllCDN"; another value as its number.
std::string ToString(AssetLoadModel model);

}  // namespace BrimelFrame::ABFrame
