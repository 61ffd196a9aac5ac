/*
 * Decides the version type on the first call, with None meaning undecided: "7.7.7" gives Business,
 * any other text Normal.
 */
#include "assets/VersionTool.h"

#include "engine/app/Application.h"

namespace BrimelFrame::Tool {

VersionType VersionTool::GetVersionType() {
  VersionTool& tool = *Instance();
  if (tool.versionType_ == VersionType::None) {
    tool.versionType_ = engine::Application::Version() == BusinessVersion ? VersionType::Business : VersionType::Normal;
  }
  return tool.versionType_;
}

}  // namespace BrimelFrame::Tool
