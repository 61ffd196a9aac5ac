#pragma once
// On each enable: obj1 shown (its first clip played), obj2 hidden; openTime seconds later obj2 is
// shown and plays its first clip, closeTime seconds after the enable both are hidden. Both delays
// are timer-service tasks in real time, once each. The tasks are not cancelled: each callback first
// checks that this component still exists, and touches only objects that do.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

class OpenAndClose : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> obj1;
  engine::Ref<engine::SceneObject> obj2;
  float openTime = 0.5f;
  float closeTime = 5;

 protected:
  void OnEnable() override;

 private:
  void Open();
  void Close();
};
