#pragma once
// Turns a content description into every file of a content build, in memory, keyed by the path
// below the output folder:
//
//   bundles/<bundle>                      stored form (marker + cipher text when encrypted)
//   AssetbundleConfig.bytes, ABMD5.bytes  the catalogue and MD5 table (object streams)
//   AssetbundleConfig.xml, ABMD5.xml      their XML twins
//   StreamingAssets.zip                   the built-in archive, entries "StreamingAssets/<bundle>"
//   cdn/<app id>/                         CDNABUpdateInfo.json, the two tables,
//                                         StreamingAssets/<bundle>
//   Resources/                            VersionInfoAssets.asset, AssetCryptoSettings.asset and
//                                         the two tables as text assets
//
// The same description always gives the same bytes: bundles and archives are written in a fixed
// order with fixed dates, the cipher's IV is fixed, JSON members come in declaration order.

#include <map>
#include <string>

#include "tools/content/ContentDescription.h"

namespace vostre::content {

using BuildFiles = std::map<std::string, std::string>;

class ContentBuild {
 public:
  ContentBuild() = delete;

  static BuildFiles Make(const ContentDescription& description);
};

}  // namespace vostre::content
