#pragma once
// Quitting the app from start-up screens: the running world ends after the current frame. Without
// a world there is nothing to quit.

namespace BrimelFrame::Startup {

void QuitApp();

}  // namespace BrimelFrame::Startup
