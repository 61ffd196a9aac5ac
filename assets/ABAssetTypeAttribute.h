#pragma once
// Editor annotation with no run-time behaviour: picks a bundle kind (ABAssetType) for a rule.

namespace BrimelFrame::ABFrame {

struct ABAssetTypeAttribute {};

}  // namespace BrimelFrame::ABFrame
