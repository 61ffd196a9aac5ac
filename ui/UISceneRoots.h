#pragma once
// The scene objects the window manager looks up, as the app's first scene holds them: "Canvas" and
// "SecondCanvas", and "Cameras" with the UI camera "CameraUI" and "Main Camera". For the host
// program without content scenes, and for tests.

namespace BrimelFrame::UI {

struct UISceneRoots {
  UISceneRoots() = delete;

  static void Create();
};

}  // namespace BrimelFrame::UI
