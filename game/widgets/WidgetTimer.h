#pragma once
// One call of the timer service after some seconds, for the widgets that plan their steps on it.
// Without a running timer service the call is logged as an error naming the widget, and dropped.

#include <cstdint>
#include <string_view>

#include "framework/tool/TimeInvoke.h"

namespace Vostrelin {

class WidgetTimer {
 public:
  // The task id; 0 when no timer service runs.
  static int32_t After(float seconds, BrimelFrame::Tool::TimeInvoke::Callback call, std::string_view widget);

  WidgetTimer() = delete;
};

}  // namespace Vostrelin
