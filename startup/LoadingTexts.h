#pragma once
// The two small texts of the loading screen that tell support which build and content a player
// runs: the app's bundle code and version, and the load mode and package type, to which the MD5
// table's version is added once the catalogue is in.

#include <string>

#include "assets/VersionInfo.h"
#include "assets/VersionPlatformInfo.h"

namespace vostre::app {

// " code " + bundle code + " v " + version.
std::string VersionText(const BrimelFrame::VersionInfo& version);
// " M " + load mode + " T " + package type, for example " M AllCDN T Produce".
std::string ResText(const BrimelFrame::VersionPlatformInfo& platform);
// What the catalogue adds: " v " + the MD5 table's version (empty while the table is out).
std::string ResTextVersion(const std::string& md5Version);

}  // namespace vostre::app
