#pragma once
// `vostre run` for now: a headless world with the demo scene, stepped on the real clock.

#include <cstdint>
#include <iosfwd>

#include "app/CommandLine.h"

namespace vostre::app {

struct DemoResult {
  int32_t frames = 0;
  int32_t ticks = 0;
  float realSeconds = 0;
};

DemoResult RunDemo(const DemoOptions& options, std::ostream& out);

}  // namespace vostre::app
