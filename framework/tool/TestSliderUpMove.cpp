/*
 * Scales each step by the frame's delta time, so the default values give about 83.3 units a second
 * at any frame rate.
 */
#include "framework/tool/TestSliderUpMove.h"

#include "engine/core/Time.h"
#include "engine/math/Vector3.h"

void TestSliderUpMove::Update() {
  if (moveduring == 0) return;
  transform()->Translate(engine::Vector3::Up() * (sliderLenght / moveduring * engine::Time::deltaTime()),
                         engine::Space::Self);
}
