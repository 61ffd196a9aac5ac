#pragma once
// The scene objects the window manager looks up, as the app's first scene holds them: "Canvas" and
// "SecondCanvas" (screen-sized overlay canvases with their ray casters), "Cameras" with the UI
// camera "CameraUI" and "Main Camera", and the event system. For the host program, which has no
// content scenes yet, and for tests.

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace BrimelFrame::UI {

struct UISceneRoots {
  UISceneRoots() = delete;

  // Returns "Canvas", for what goes under it (finds do not see objects of a scene being built).
  static engine::Ref<engine::SceneObject> Create();
};

}  // namespace BrimelFrame::UI
