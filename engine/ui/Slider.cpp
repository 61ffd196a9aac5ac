/*
 * Keeps a slider's value inside its range: every value passes through the same clamp, optional
 * rounding and equality test before it is stored and announced.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"

namespace engine {

float Slider::Clamped(float value) const {
  const float clamped = Mathf::Clamp(value, minValue_, maxValue_);
  return wholeNumbers_ ? Mathf::Round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
  const float next = Clamped(value);
  if (next == value_) return;
  value_ = next;
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(minValue_, maxValue_)) return 0;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(Mathf::Lerp(minValue_, maxValue_, fraction)); }

void Slider::SetMinValue(float value) {
  // The stored value is fitted to the new limit at once: with a maximum of 10, raising the minimum
  // to 5 turns a value of 2 into 5 and notifies.
  minValue_ = value;
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
}

}  // namespace engine
