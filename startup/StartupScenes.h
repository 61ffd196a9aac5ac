#pragma once
// The scenes of the app's build: the first scene "LoadingScene", built by code (the UI roots the
// window manager finds, the loading screen under "Canvas" with its tip page and loading page, and
// the object whose LoadingScene component starts it all), and the main scene "NewHotMain", a
// built-in scene resource of the content that the preloader loads. Main thread only.

#include "engine/core/Ref.h"
#include "startup/LoadingPanel.h"

namespace BrimelFrame::Startup {

class StartupScenes {
 public:
  static constexpr const char* kFirstScene = "LoadingScene";
  static constexpr const char* kLoadingPanelPath = "Canvas/LoadingPanel";

  // Registers both scenes with the running world. A content without the main scene is logged; the
  // road then stops when it would change to it.
  static void Register();
  // The first scene's objects, made into the scene being built (or the active one); returns the
  // loading screen, inactive until the LoadingScene component wakes.
  static engine::Ref<LoadingPanel> BuildLoadingScene();
};

}  // namespace BrimelFrame::Startup
