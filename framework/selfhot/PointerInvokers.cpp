/*
 * Handles the one pointer event here that does more than forward its data: a click can be logged
 * first.
 */
#include "framework/selfhot/PointerInvokers.h"

#include "framework/MyDebuger.h"

namespace BrimelFrame::SelfHotRuntime {

void PointerClickInvoker::OnPointerClick(engine::PointerEventData& eventData) {
  if (m_UseDebugLog) MyDebuger::Log(GetName() + " Clicked");
  Invoke(eventData);
}

}  // namespace BrimelFrame::SelfHotRuntime
