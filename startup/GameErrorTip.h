#pragma once
// An error text in a panel on top of the UI: the built-in template "GameErrorTipPanel", made once
// under the scene object "Canvas" and kept for the run. Without a canvas nothing shows. For the
// hot-update code; main thread only.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace BrimelFrame::Startup {

class GameErrorTip {
 public:
  static constexpr const char* kCanvasName = "Canvas";
  static constexpr const char* kPanelTemplate = "GameErrorTipPanel";

  static void ShowErrorInfo(const std::string& errorInfo);

  // The panel made so far (null before the first show); for tests and the hot-update code.
  static engine::Ref<engine::SceneObject> Panel() { return mTopErrorPanel; }

 private:
  static inline engine::Ref<engine::SceneObject> m_canvas;
  static inline engine::Ref<engine::SceneObject> mTopErrorPanel;
  static inline engine::Ref<engine::Text> m_errorInfoTxt;
};

}  // namespace BrimelFrame::Startup
