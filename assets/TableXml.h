#pragma once
// The XML twins of the bundle catalogue and the MD5 table, written beside them by the content build
// for people to read. The host never reads them; the build tools read them back.
//
//   <AssetBundleConfig>
//     <ABList Path="Assets/..." Crc="2825803219" ABName="hotfix" AssetName="HotFix_Vostre.dll">
//       <ABDependences>fonts</ABDependences>
//     </ABList>
//   </AssetBundleConfig>
//
//   <ABMD5 Version="1.0.3">
//     <ABMD5List Name="hotfix" Md5="..." Size="12.5" />
//   </ABMD5>
//
// XML has no null list: a null list writes as no elements and reads back as an empty list. Nor has it
// a null text: a null attribute or dependency is left out, and a missing attribute reads as null.

#include <string>
#include <string_view>

#include "assets/tables/ABMD5.h"
#include "assets/tables/AssetBundleConfig.h"

namespace BrimelFrame::ABFrame {

class TableXml {
 public:
  TableXml() = delete;

  // UTF-8 text with an XML declaration, indented by two blanks. Raises support::lang::FormatError
  // for a text that XML cannot hold (invalid UTF-8, control characters).
  static std::string Write(const assets::tables::AssetBundleConfig& config);
  static std::string Write(const assets::tables::ABMD5& table);

  // Raise support::lang::FormatError for text that is not XML, another root element or a malformed
  // attribute value; missing attributes keep their defaults (null for texts).
  static assets::tables::AssetBundleConfig ReadAssetBundleConfig(std::string_view text);
  static assets::tables::ABMD5 ReadABMD5(std::string_view text);
};

}  // namespace BrimelFrame::ABFrame
