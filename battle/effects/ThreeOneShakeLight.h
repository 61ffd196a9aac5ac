#pragma once
// A lightning strip stretched between two transforms on the ground plane: placed at the start, as
// long as the distance (the strip model is 10 units long) and with its right axis pointing from the
// end back to the start. Nothing happens while either end is missing.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

class ThreeOneShakeLight : public engine::Behaviour {
 public:
  static constexpr float kModelLength = 10;

  engine::Ref<engine::Transform> m_Orits;
  engine::Ref<engine::Transform> m_Endts;
  float m_orlScal = 0.32f;

  void SetSanDianInfo(const engine::Ref<engine::Transform>& start, const engine::Ref<engine::Transform>& end);

 protected:
  void Update() override { UpdateStrip(); }

 private:
  void UpdateStrip();
};
