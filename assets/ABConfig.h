#pragma once
// The content build's rule list: which asset folders become which bundles. Build-side only.

#include <vector>

#include "assets/FileDirABName.h"

namespace BrimelFrame::ABFrame {

struct ABConfig {
  std::vector<FileDirABName> m_AllFileDirAB;
};

}  // namespace BrimelFrame::ABFrame
