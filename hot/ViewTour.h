#pragma once
// What the sample module does with its view after the hand-off: shows it through the window
// manager, pauses, resumes and hides it, then destroys it once it is hidden, one step a frame,
// logging each step by the window manager's operation name.

#include "engine/tasks/Task.h"

namespace HotFix_Vostre::UI_Hot {

inline constexpr const char* kSampleViewName = "SampleView";

engine::tasks::Task<void> TourSampleView();

}  // namespace HotFix_Vostre::UI_Hot
