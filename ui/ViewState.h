#pragma once
// Where a view is in its life: shown, hidden (also right after it is made), or destroyed for good.

#include <cstdint>

namespace BrimelFrame::UI {

enum class ViewState : int32_t { Showing = 0, Hide = 1, Destory = 2 };

}  // namespace BrimelFrame::UI
