#pragma once
// Editor annotation with no run-time behaviour: shows a text as a section header and forces it to lower case.

namespace BrimelFrame::ABFrame {

struct LowercaseTextAttribute {};

}  // namespace BrimelFrame::ABFrame
