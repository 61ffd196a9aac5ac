#pragma once
// The content's template folders as a settings asset ("BrimelFrame.ABFrame.ContentFolderSettings");
// its members are those of ContentFolderSettings.

#include "assets/ContentFolderSettings.h"
#include "engine/assets/SettingsAsset.h"

namespace BrimelFrame::ABFrame {

class ContentFolderSettingsAsset : public engine::SettingsAsset, public ContentFolderSettings {
 public:
  static constexpr const char* kTypeName = "BrimelFrame.ABFrame.ContentFolderSettings";

  const ContentFolderSettings& Settings() const { return *this; }
};

}  // namespace BrimelFrame::ABFrame
