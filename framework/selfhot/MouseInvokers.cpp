/*
 * Both handlers write the optional log line before invoking, so it precedes anything the callbacks
 * log themselves.
 */
#include "framework/selfhot/MouseInvokers.h"

#include "engine/core/Log.h"

namespace BrimelFrame::SelfHotRuntime {

void MouseDownInvoker::OnMouseDown() {
  if (m_ShowLog) engine::Log::Info("MouseDown " + GetName());
  Invoke();
}

void MouseUpInvoker::OnMouseUp() {
  if (m_ShowLog) engine::Log::Info("MouseDown " + GetName());
  Invoke();
}

}  // namespace BrimelFrame::SelfHotRuntime
