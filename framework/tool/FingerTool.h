#pragma once
// Pointer helpers for scene and hot-update code: whether the pointer is over the UI, conversions
// between screen, world and UI space, and a two-finger pinch measure.

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace BrimelFrame::Tool {

class FingerTool {
 public:
  // Whether a pointer event at the screen position hits at least one UI element, through every ray
  // caster of the current event system; false without one.
  static bool IsPointerOverSceneObject(engine::Vector2 mousePosition);
  // The same at the current pointer position.
  static bool IsPointerOverUIObject();
  // Whether the canvas's own graphic ray caster hits something there; false without a current
  // event system or without a ray caster on the canvas.
  static bool IsPointerOverUIObject(const engine::Ref<engine::Canvas>& canvas, engine::Vector2 screenPosition);
  // worldpos on the screen of camera (the main camera when empty), as a local point of parentrect
  // seen through uiCamera (empty for an overlay canvas), z 0. With no camera an error and the
  // zero vector.
  static engine::Vector3 WorldPosToScreen(engine::Vector3 worldpos, const engine::Ref<engine::RectTransform>& parentrect,
                                          const engine::Ref<engine::Camera>& uiCamera,
                                          const engine::Ref<engine::Camera>& camera = {});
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
