#pragma once
// The scene objects the window manager looks up, as the app's first scene holds them: "Canvas" and
// "SecondCanvas" (screen-sized overlay canvases with their ray casters), "Cameras" with the UI
// camera "CameraUI" and "Main Camera", and the event system. For the host program, which has no
// content scenes yet, and for tests.

namespace BrimelFrame::UI {

struct UISceneRoots {
  UISceneRoots() = delete;

  static void Create();
};

}  // namespace BrimelFrame::UI
