/*
 * Hands a widget's delayed step to the shared timer service, which is looked up at each call, so a
 * step planned while none runs is not kept for later.
 */
#include "game/widgets/WidgetTimer.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace Vostrelin {

using BrimelFrame::Tool::TimeInvoke;

int32_t WidgetTimer::After(float seconds, TimeInvoke::Callback call, std::string_view widget) {
  const engine::Ref<TimeInvoke>& timer = TimeInvoke::Instance();
  if (!timer) {
    engine::Log::Error(std::string(widget) + ": no timer service runs; a planned step is dropped");
    return 0;
  }
  return timer->AddTimeTask(std::move(call), seconds);
}

}  // namespace Vostrelin
