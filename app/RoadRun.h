#pragma once
// `vostre run`: sets the engine up on a content build (built-in resources, the built-in archive,
// a persistent-data folder, the chosen load mode and content network), installs the native
// hot-update runtime with the built-in trust settings, runs the start-up road on the real clock and
// shows its progress: a bar on a terminal, plain lines otherwise.

#include <iosfwd>

#include "app/CommandLine.h"

namespace vostre::app {

inline constexpr int kRoadComplete = 0;
inline constexpr int kRoadStopped = 1;

// 0 at the end of the hand-off; 1, with the reason on err, when start-up cannot complete.
int RunRoad(const RunOptions& options, std::ostream& out, std::ostream& err, bool terminal);

}  // namespace vostre::app
