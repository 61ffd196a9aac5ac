#pragma once
// A named event at a frame of a baked clip. Events order by frame index, the greater first; the
// ordering is strict (equal indices are equivalent), so a stable sort keeps authored order among
// events of one frame.

#include <cstdint>
#include <string>

struct QuenmarAnimEvent {
  std::string eventName;
  int32_t frameIndex = 0;

  // Negative when this event sorts first, 0 for equal frames, positive when it sorts after.
  int32_t CompareTo(const QuenmarAnimEvent& other) const {
    if (frameIndex > other.frameIndex) return -1;
    if (frameIndex < other.frameIndex) return 1;
    return 0;
  }
  // For std::stable_sort.
  static bool SortsBefore(const QuenmarAnimEvent& a, const QuenmarAnimEvent& b) { return a.frameIndex > b.frameIndex; }
};
