#pragma once
// The names the bundle tables are stored under: the host's main library and the records' classes.

#include <string_view>

namespace assets::tables {

inline constexpr std::string_view kHostLibrary = "Vostre.Host, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kStringType = "System.String";

inline constexpr std::string_view kAssetBundleConfigClass = "BrimelFrame.ABFrame.AssetBundleConfig";
inline constexpr std::string_view kABBaseClass = "BrimelFrame.ABFrame.ABBase";
inline constexpr std::string_view kABMD5Class = "BrimelFrame.ABFrame.ABMD5";
inline constexpr std::string_view kABMD5BaseClass = "BrimelFrame.ABFrame.ABMD5Base";

}  // namespace assets::tables
