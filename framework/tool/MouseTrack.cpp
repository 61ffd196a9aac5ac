/*
 * Turns pointer movement into a trail of world points. Update keeps the button state in two flags,
 * projects the pointer through the main camera and passes points that moved far enough to Store,
 * which fills or shifts the fixed array. The line renderer then gets the whole array, or zeros
 * once the button is up.
 */
#include "framework/tool/MouseTrack.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/MyDebuger.h"
#include "support/lang/ToText.h"

using engine::Input;
using engine::Vector3;

void MouseTrack::Update() {
  if (Input::GetMouseButtonDown(0)) {
    firstMouseDown = true;
    mouseDown = true;
  }
  if (Input::GetMouseButtonUp(0)) {
    mouseDown = false;
    MyDebuger::Log("mouseDown:" + support::lang::ToText(mouseDown));
  }
  if (firstMouseDown || mouseDown) {
    const engine::Ref<engine::Camera> camera = engine::Camera::main();
    if (!camera) {
      MyDebuger::LogError("MouseTrack: no main camera to place the trail", this);
      // firstMouseDown stays set here, so the next frame that finds a camera still starts the
      // stroke.
      return;
    }
    const Vector3 pointer = Input::mousePosition();
    const Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, pointer.z + kDepth});
    if (firstMouseDown) {
      positionCount = 0;
      headPosition = world;
      lastPosition = world;
    }
    headPosition = world;
    if (Vector3::Distance(headPosition, lastPosition) > distanceOfPositions) {
      Store(headPosition);
      if (positionCount < INT32_MAX) ++positionCount;  // past ten only "full" matters
    }
    // Updated even when nothing was stored, so the threshold measures the movement between two
    // frames.
    lastPosition = headPosition;
  } else {
    mouseTrackPositions = {};
  }
  lineRenderer->SetPositions(std::vector<Vector3>(mouseTrackPositions.begin(), mouseTrackPositions.end()));
  firstMouseDown = false;
}

void MouseTrack::Store(Vector3 position) {
  position.z = 0;
  if (positionCount < kPositions) {
    // With 3 points stored, slots 3 to 9 take the new one.
    std::fill(mouseTrackPositions.begin() + positionCount, mouseTrackPositions.end(), position);
  } else {
    // The oldest point moves to the back, where the new one overwrites it.
    std::rotate(mouseTrackPositions.begin(), mouseTrackPositions.begin() + 1, mouseTrackPositions.end());
    mouseTrackPositions.back() = position;
  }
}
