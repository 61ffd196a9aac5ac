#pragma once
// A scroll bar: a value in [0, 1] (where the handle sits) and a size in [0, 1] (how much of the
// content the view shows). Setting the value invokes the value-changed listeners when it changes;
// a scroll rect sets it without telling.

#include "engine/scene/Behaviour.h"
#include "engine/ui/ListenerList.h"

namespace engine {

class Scrollbar : public Behaviour {
 public:
  ListenerList<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float size() const { return size_; }
  void SetSize(float size);

 private:
  friend struct UiFields;

  void Set(float value, bool notify);

  float value_ = 0;
  float size_ = 0.2f;
};

}  // namespace engine
