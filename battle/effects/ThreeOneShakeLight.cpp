/*
 * Fits the strip between its two ends before showing the object, then again on each update.
 */
#include "battle/effects/ThreeOneShakeLight.h"

#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"

void ThreeOneShakeLight::SetSanDianInfo(const engine::Ref<engine::Transform>& start,
                                        const engine::Ref<engine::Transform>& end) {
  m_Orits = start;
  m_Endts = end;
  UpdateStrip();
  sceneObject()->SetActive(true);
}

void ThreeOneShakeLight::UpdateStrip() {
  if (!m_Orits || !m_Endts) return;
  const engine::Vector3 start = m_Orits->position();
  transform()->SetPosition(start);
  engine::Vector3 d = m_Endts->position() - start;
  // Dropping the height difference keeps the strip level.
  d.y = 0;
  const float s = m_orlScal;
  // At scale 0.32, a ground distance of 20 gives 20 / 10 * 0.32 = 0.64 along x.
  transform()->SetLocalScale(engine::Vector3(d.Magnitude() / kModelLength * s, s, s));
  transform()->SetRight(-d.Normalized());
}
