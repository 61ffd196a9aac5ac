#pragma once
// Bridges of mouse presses over the object's collider.

#include "engine/events/ObjectMessages.h"
#include "framework/selfhot/AbstractNormalInvoker.h"

namespace BrimelFrame::SelfHotRuntime {

// With m_ShowLog, writes "MouseDown <name>" on the engine info log first.
class MouseDownInvoker : public AbstractNormalInvoker, public engine::MouseMessages {
 public:
  void OnMouseDown() override;
};

// The release of a press that began over the collider. With m_ShowLog it writes the same
// "MouseDown <name>" line as the press.
class MouseUpInvoker : public AbstractNormalInvoker, public engine::MouseMessages {
 public:
  void OnMouseUp() override;
};

}  // namespace BrimelFrame::SelfHotRuntime
