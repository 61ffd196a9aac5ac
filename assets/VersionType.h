#pragma once
// A normal build or the business-review build, told apart by the app's version text.

#include <cstdint>

namespace BrimelFrame::Tool {

enum class VersionType : int32_t {
  None = 0,
  Normal = 1,
  Business = 2,
};

}  // namespace BrimelFrame::Tool
