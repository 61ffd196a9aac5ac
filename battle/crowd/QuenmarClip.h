#pragma once
// One baked clip: its length and rate, how it wraps, its frames, where its texels start in the
// baked texture, and its events.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/crowd/QuenmarAnimEvent.h"
#include "battle/crowd/QuenmarEnums.h"
#include "battle/crowd/QuenmarFrame.h"

struct QuenmarClip {
  std::string name;
  float length = 0;  // seconds
  int32_t fps = 0;
  QuenmarWrapMode wrapMode = QuenmarWrapMode::Once;
  std::vector<QuenmarFrame> frames;
  int32_t pixelSegmentation = 0;
  bool rootMotionEnabled = false;
  bool individualDifferenceEnabled = false;
  std::vector<QuenmarAnimEvent> events;

  // truncate(length x fps): the number of frames the clip plays through.
  int32_t FrameCount() const;
};
