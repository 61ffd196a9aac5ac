#pragma once
// A value between a minimum and a maximum (0 and 1 unless set): a value set is clamped into the
// range (the engine's clamp: below the minimum gives the minimum, else above the maximum the
// maximum) and, with whole numbers, rounded half to even. A change invokes the value-changed
// listeners with the new value; setting the same value again invokes nothing.

#include "engine/scene/Behaviour.h"
#include "engine/ui/ListenerList.h"

namespace engine {

class Slider : public Behaviour {
 public:
  ListenerList<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // The value as a fraction of the range (0 for an empty range).
  float normalizedValue() const;
  void SetNormalizedValue(float fraction);

  float minValue() const { return minValue_; }
  void SetMinValue(float value);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);

 private:
  friend struct UiFields;

  float Clamped(float value) const;
  void Set(float value, bool notify);

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
};

}  // namespace engine
