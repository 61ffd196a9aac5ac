/*
 * Turns the object a little each frame, scaled by frame time so that the speed does not depend on
 * the frame rate.
 */
#include "ui/components/RotateAm.h"

#include "engine/core/Time.h"

void RotateAm::Update() {
  transform()->Rotate(m_RoateAxisl * m_RotateSpeed * engine::Time::deltaTime(), engine::Space::Self);
}
