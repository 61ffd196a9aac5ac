#pragma once
// The content's template folders as every art and widget lookup of the game reads them: one record,
// the sample content's until the start-up road installs the content's own settings asset.

#include "assets/ContentFolderSettings.h"

namespace Vostrelin {

class ContentFolders {
 public:
  static const BrimelFrame::ABFrame::ContentFolderSettings& Current();
  static void Set(BrimelFrame::ABFrame::ContentFolderSettings settings);

  ContentFolders() = delete;
};

}  // namespace Vostrelin
