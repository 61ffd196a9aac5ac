#pragma once
// The load-mode object the version settings name: 0 ABEditorHelper, 1 ABSingletonHelper,
// 2 ABHotFixHelper, 3 ABCDNHelper.

#include <memory>

#include "assets/AssetLoadModel.h"
#include "assets/abframe/BaseABHelper.h"

namespace BrimelFrame::ABFrame {

// Null for a value outside 0 to 3; the caller reports it.
std::unique_ptr<BaseABHelper> MakeABHelper(AssetLoadModel model);

}  // namespace BrimelFrame::ABFrame
