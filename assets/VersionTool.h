#pragma once
// Tells the business-review build ("7.7.7") from a normal one by the app's version text, once a
// run; the channel SDK adapter skips its SDK calls for the review build.

#include <string_view>

#include "assets/VersionType.h"
#include "framework/Singleton.h"

namespace BrimelFrame::Tool {

class VersionTool : public Singleton<VersionTool> {
 public:
  static constexpr std::string_view BusinessVersion = "7.7.7";
  static constexpr std::string_view CurrentVersion = "1.1.2";
  static constexpr std::string_view PackageName = "com.kelvora.sornelwicket.gp";

  // Decided on the first call by exact comparison, then cached for the run.
  static VersionType GetVersionType();

 private:
  friend class Singleton<VersionTool>;
  VersionTool() = default;

  VersionType versionType_ = VersionType::None;
};

}  // namespace BrimelFrame::Tool
