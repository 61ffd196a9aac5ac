#pragma once
// The load-mode object the version settings name: 0 ABEditorHelper, 1 ABSingletonHelper,
// 2 ABHotFixHelper, 3 ABCDNHelper.
//
// A load mode's background work uses the object after its waits, so the owner keeps it, also one
// it replaced, until the run ends.

#include <memory>

#include "assets/AssetLoadModel.h"
#include "assets/abframe/BaseABHelper.h"

namespace BrimelFrame::ABFrame {

// Null for a value outside 0 to 3; the caller reports it.
std::unique_ptr<BaseABHelper> MakeABHelper(AssetLoadModel model);

}  // namespace BrimelFrame::ABFrame
