#pragma once
// The window manager: opens, shows, pauses, resumes, hides and destroys views by name, and is where
// other parts find the UI canvases, the UI camera and the main camera. One scene component, kept
// across scene loads; the view operations are static and work on that one instance.
//
// A name goes from absent to loading (a template load started), to cached (the view is made), to
// shown (also in the per-frame update), back to cached when hidden, and to absent when the view is
// destroyed. A load that fails (no template, no logic class) takes the name out of the loading set
// again: whoever waits on it gets null, and a later ShowView loads anew. An object made for a view
// whose logic cannot be made goes back to the instance pool. A destroyed view also leaves the
// per-frame update, safely in the middle of it.
//
// Cached scene look-ups (canvases, cameras, overlay, mask panel) count as absent once the engine
// reports them destroyed, so a scene change makes them anew. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "framework/ComponentSingleton.h"
#include "framework/MyDebuger.h"
#include "framework/tool/ClassTool.h"
#include "framework/tool/MyStringBuilder.h"
#include "support/lang/Box.h"
#include "support/lang/OrderedMap.h"
#include "ui/BaseHotView.h"
#include "ui/MaskRaycastImg.h"

namespace BrimelFrame::UI {

class UIManager : public ComponentSingleton<UIManager> {
 public:
  using Box = support::lang::Box;
  using ViewPtr = std::shared_ptr<BaseHotView>;
  using ViewTask = engine::tasks::Task<ViewPtr>;

  static constexpr std::string_view HotViewNameSpace = "HotFix_Vostre.UI_Hot.";
  static constexpr std::string_view kLoadingOverlay = "UILoading/UILoadingVIew";
  static constexpr std::string_view kMaskPanel = "MaskRaycastPanel";

  UIManager();

  // The content's UI template folder followed by "InnerView/".
  std::string UIPrototypesPath;

  engine::Ref<engine::Camera> UICamera();
  engine::Ref<engine::Camera> MainCamera();
  engine::Ref<engine::Transform> CanvasTs();
  engine::Ref<engine::Transform> SecondCanvasTs();
  engine::Ref<engine::RectTransform> RectCanvasTs();
  engine::Ref<engine::RectTransform> RectSecondCanvasTs();
  engine::Ref<engine::Transform> SceneTs();
  support::lang::OrderedMap<std::string, ViewPtr>& mInnerViewDic() { return m_innerViewDic; }

  // The view shown, or null (logged) when it cannot be had. A host class that cannot be resolved,
  // or a logic object that is not a view, fails the task.
  static ViewTask ShowView(std::string viewName, bool ishotview = false, Box param = {}, Box param2 = {}, Box param3 = {});
  template <class T>
  static ViewTask ShowView(Box param = {}, Box param2 = {}, Box param3 = {}) {
    return ShowView(Tool::ClassTool::Name<T>(), false, std::move(param), std::move(param2), std::move(param3));
  }
  static ViewPtr GetView(const std::string& viewName);
  // The view cached under the name of T; the name given is not used.
  template <class T>
  static std::shared_ptr<T> GetView([[maybe_unused]] const std::string& viewName = {}) {
    return std::dynamic_pointer_cast<T>(GetView(Tool::ClassTool::Name<T>()));
  }
  static void PauseView(const std::string& viewname);
  static void ResumeView(const std::string& viewName);
  template <class T>
  static void PauseView() {
    PauseView(Tool::ClassTool::Name<T>());
  }
  template <class T>
  static void ResumeView() {
    ResumeView(Tool::ClassTool::Name<T>());
  }
  static void HideView(const std::string& viewName);
  // Type arguments named "...Adapter..." come from the hot-update side, which must hide by name.
  template <class T>
  static void HideView() {
    const std::string name = Tool::ClassTool::Name<T>();
    if (name.find("Adapter") != std::string::npos) {
      MyDebuger::LogWarning("热更域请使用字符串隐藏界面");
      return;
    }
    HideView(name);
  }
  // Called by a view's OnDestroy: the name leaves the cache, the loading set and the update.
  static void DestoryView(const std::string& viewName);
  static void ResetAllShowingView();
  // Blocks input for showtime seconds of game time with the mask panel, made on first use.
  static void ShowMaskRayCastPanel(float showtime);

  void ShowLoading();
  void HideLoading();
  // The engine's application pause notice.
  void OnApplicationPause(bool pause);

  // Read access for tests and tools.
  const std::unordered_set<std::string>& LoadingPanels() const { return _loadingPanels; }
  const std::unordered_map<std::string, ViewPtr>& UpdateViewDic() const { return m_updateViewDic; }
  const std::vector<ViewPtr>& UpdateViewList() const { return m_updayeviewlist; }
  const engine::Ref<engine::SceneObject>& LoadingPrototype() const { return _loadingPrototype; }
  const engine::Ref<MaskRaycastImg>& MaskRaycastPanel() const { return m_maskRaycastPanel; }

 protected:
  void Start() override;
  void Update() override;

 private:
  // One template load of a name; its waiters give up once it ended without a view.
  struct LoadAttempt {
    bool ended = false;
  };

  static ViewTask GetMyView(std::string viewName, bool ishotFixView);
  static ViewTask WaitForLoad(engine::Ref<UIManager> self, std::string viewName, std::shared_ptr<LoadAttempt> attempt);
  static ViewPtr GetLoadedVIew(const std::string& viewName);
  static void RemoveView(const std::string& viewName);
  static ViewPtr MakeLogic(const std::string& viewName, bool ishotFixView);
  static engine::tasks::Task<void> ShowMask(engine::Ref<UIManager> self, float showtime);
  static engine::tasks::Task<void> MakeMaskPanel(engine::Ref<UIManager> self);
  void PlaceUnderCanvas(const engine::Ref<engine::SceneObject>& object);

  template <class T>
  engine::Ref<T> Found(engine::Ref<T>& cache, std::string_view path);

  engine::Ref<engine::Camera> _UICamera;
  engine::Ref<engine::Camera> m_mainCamera;
  engine::Ref<engine::Transform> m_canvasTransform;
  engine::Ref<engine::Transform> m_secondcanvasTransform;
  engine::Ref<engine::RectTransform> m_RectcanvasTransform;
  engine::Ref<engine::RectTransform> m_RectSecondCanvasTs;
  engine::Ref<engine::Transform> m_SceneTs;

  support::lang::OrderedMap<std::string, ViewPtr> m_innerViewDic;
  std::unordered_set<std::string> _loadingPanels;
  std::unordered_map<std::string, std::shared_ptr<LoadAttempt>> m_loadAttempts;
  std::unordered_map<std::string, ViewPtr> m_updateViewDic;
  std::vector<ViewPtr> m_updayeviewlist;
  // The per-frame walk's position, moved back when a view before it leaves the list.
  int64_t m_updateCursor = -1;
  Tool::MyStringBuilder m_prototypeNameBuilder;

  engine::Ref<MaskRaycastImg> m_maskRaycastPanel;
  engine::tasks::Task<void> m_maskCreation;
  bool m_maskCreating = false;
  engine::Ref<engine::SceneObject> _loadingPrototype;
  bool m_loadingMissingLogged = false;
};

}  // namespace BrimelFrame::UI
