#pragma once
// The size a font record gives a toolkit text: its own size plus the record's percent of it, in
// integer arithmetic truncated toward zero (30 and 15 percent give 34; 25 and -10 percent give 23).

#include <cstdint>

namespace Localization {

// Computed wide, so that no size and percent overflow; a result past the 32-bit range saturates.
int32_t OffsetFontSize(int32_t defaultSize, int32_t percent);

}  // namespace Localization
