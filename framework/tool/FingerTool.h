#pragma once
// Pointer helpers for scene and hot-update code: whether the pointer is over the UI, conversions
// between screen, world and UI space, and a two-finger pinch measure.

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace BrimelFrame::Tool {

class FingerTool {
 public:
  // The pointer's screen position at depth zpos in front of camera (the main camera when empty) as
  // a world point; with no camera an error and the zero vector.
  static engine::Vector3 GetMouseWorldPos(float zpos, const engine::Ref<engine::Camera>& camera = {});
  // Pointer x below the screen width and y below its height (negative positions count as inside).
  static bool MousePosInScreen();
  // The pinch change since the last reading, in units of mutiple pixels: positive when the two
  // fingers spread. 0 unless exactly two touches are down, and 0 in the frame the second begins
  // (which starts a new measure). Call once a frame.
  static float UpdateGetFingerScaler(float mutiple = 100);

 private:
  static engine::Touch oldTouch1;
  static engine::Touch oldTouch2;
};

}  // namespace BrimelFrame::Tool
