#pragma once
// Bounds on what a stream may hold, so that reading, mapping and freeing a value never run out of
// stack or memory on hostile input. Real streams stay far below them.

namespace support::nrbf {

// The longest chain of objects holding objects (catalogues need seven).
inline constexpr int kMaxNesting = 256;

}  // namespace support::nrbf
