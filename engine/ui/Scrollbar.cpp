/*
 * Clamps and stores a scroll bar's value before notifying, so a listener that sets the same value
 * again ends at the equality test.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void Scrollbar::Set(float value, bool notify) {
  // NaN becomes 0: a stored NaN never equals itself, so every later set would notify.
  const float next = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
  if (next == value_) return;
  value_ = next;
  if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float size) { size_ = Mathf::Clamp01(size); }

}  // namespace engine
