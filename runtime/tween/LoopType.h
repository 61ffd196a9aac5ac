#pragma once

#include <cstdint>

namespace runtime::tween {

// How a tween runs its loops after the first: from the start again, back and forth, or on from
// where the last loop ended (each loop adds the whole change once more).
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

}  // namespace runtime::tween
