#pragma once
// Where the content build writes its rule list, the tables and their XML twins: every path is the
// data folder followed by the file's place in it, joined with no separator added.

#include <string>

namespace BrimelFrame::ABFrame {

struct ABFrameConfig {
  std::string aBDataPath;
  std::string abconfigPath = "Data/ABConfig.asset";
  std::string abMd5XMLConfigPath = "Data/ABMD5.xml";
  std::string abmd5ResourceBytePath = "Resources/ABMD5.bytes";
  std::string assetbundleXMLConfigPath = "Data/AssetbundleConfig.xml";
  std::string assetbundleResourceBytePath = "Resources/AssetbundleConfig.bytes";
  std::string TimeLinePrototypePath;

  std::string ABDataPath() const { return aBDataPath; }
  std::string ABConfigPath() const { return aBDataPath + abconfigPath; }
  std::string ABMD5XMLConfigPath() const { return aBDataPath + abMd5XMLConfigPath; }
  std::string ABMd5ResourceBytePath() const { return aBDataPath + abmd5ResourceBytePath; }
  std::string AssetbundleXMLConfigPath() const { return aBDataPath + assetbundleXMLConfigPath; }
  std::string AssetbundleResourceBytePath() const { return aBDataPath + assetbundleResourceBytePath; }
};

}  // namespace BrimelFrame::ABFrame
