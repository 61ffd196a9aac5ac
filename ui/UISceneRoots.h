#pragma once
// The scene objects the window manager looks up, as the app's first scene holds them: "Canvas" and
// "SecondCanvas" (UI rects of the reference screen's size), and "Cameras" with the UI camera "CameraUI" and "Main Camera". For the host
// program without content scenes, and for tests.

#include "engine/math/Vector2.h"

namespace BrimelFrame::UI {

struct UISceneRoots {
  // The canvases' size: the portrait reference screen.
  static constexpr engine::Vector2 kReferenceResolution{1080, 1920};

  UISceneRoots() = delete;

  static void Create();
};

}  // namespace BrimelFrame::UI
